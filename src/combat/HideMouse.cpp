#include "combat/HideMouse.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

namespace vantrel {

void HideMouse::onStart() {
    MouseToggle = true;
    apply();
}

void HideMouse::onUpdate() {
    const engine::InputSource* input = engine::InputSource::find(engine());
    if (input != nullptr && input->state.keyPressed("escape")) {
        MouseToggle = !MouseToggle;
    }
    apply();
}

void HideMouse::apply() {
    engine::InputSource* input = engine::InputSource::find(engine());
    if (input == nullptr || followsGame) {
        return;
    }
    // The window locks the pointer (held and hidden) or frees it at the start of the next frame.
    input->state.requestPointerLock(MouseToggle);
}

} // namespace vantrel
