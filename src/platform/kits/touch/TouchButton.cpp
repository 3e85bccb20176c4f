/*
 * Works out afresh each frame whether a finger is on the widget, and holds the named button if so.
 */
#include "platform/kits/touch/TouchButton.h"

#include "platform/input/CanvasSpace.h"
#include "platform/input/InputState.h"
#include "platform/kits/touch/Controls.h"

namespace engine::touch {

void TouchButton::feed(const InputState& input, const Screen& screen, Controls& controls) {
    const Rect area = CanvasSpace::areaOf(gameObject(), size);
    held_ = false;
    for (int i = 0; i < input.touchCount() && !held_; ++i) {
        const Touch& t = input.touch(i);
        // A lifting finger still in the list does not count, so the button is released in that
        // very frame.
        const bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        held_ = down && area.contains(CanvasSpace::fromScreen(t.position, screen));
    }
    if (held_) {
        controls.hold(buttonName);
    }
}

} // namespace engine::touch
