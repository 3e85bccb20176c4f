/*
 * Takes one finger that lands inside the area and adds its movement to two axes each frame until
 * it is gone. Where the finger is matters only when it lands; later it may leave the area and
 * still count.
 */
#include "platform/kits/touch/TouchLookArea.h"

#include "platform/input/CanvasSpace.h"
#include "platform/input/InputState.h"
#include "platform/kits/touch/Controls.h"

namespace engine::touch {

void TouchLookArea::feed(const InputState& input, const Screen& screen, Controls& controls) {
    if (finger_ < 0) {
        const Rect area = CanvasSpace::areaOf(gameObject(), size);
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch& t = input.touch(i);
            if (t.phase == TouchPhase::Began && area.contains(CanvasSpace::fromScreen(t.position, screen))) {
                finger_ = t.fingerId;
                break;
            }
        }
    }
    if (finger_ < 0) {
        return;
    }
    const Touch* t = input.touchById(finger_);
    // A cancelled or vanished finger adds nothing, unlike one that lifts normally.
    if (t == nullptr || t->phase == TouchPhase::Canceled) {
        letGo();
        return;
    }
    // The last stretch before lifting still turns the view.
    controls.addAxis(horizontalAxis, t->deltaPosition.x * scale);
    controls.addAxis(verticalAxis, t->deltaPosition.y * scale);
    if (t->phase == TouchPhase::Ended) {
        letGo();
    }
}

} // namespace engine::touch
