#include "combat/HideMouse.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

namespace vantrel {

void HideMouse::onStart() {
    MouseToggle = true;
    if (engine::InputSource* input = engine::InputSource::find(engine())) {
        input->state.requestPointerLock(true);
    }
}

void HideMouse::onUpdate() {
    engine::InputSource* input = engine::InputSource::find(engine());
    if (input == nullptr) {
        return;
    }
    if (input->state.keyPressed("escape")) {
        MouseToggle = !MouseToggle;
    }
    // The window locks the pointer (held and hidden) or frees it at the start of the next frame.
    input->state.requestPointerLock(MouseToggle);
}

} // namespace vantrel
