/*
 * Keeps control names paired with callbacks and polls the touch controls each frame, running the
 * matching callbacks in the order they were bound. Binding a name twice keeps both actions.
 */
#include "scenes/runtime/ControlActions.h"

#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/TouchInput.h"

namespace vantrel {

void ControlActions::bind(std::string control, std::function<void()> action) {
    bindings_.emplace_back(std::move(control), std::move(action));
}

void ControlActions::onUpdate() {
    const engine::touch::Controls& controls = engine::touch::TouchInput::of(engine());
    // The loop holds references into the list, so an action must not call bind on this same
    // object.
    for (const auto& [control, action] : bindings_) {
        if (controls.buttonPressed(control)) {
            action();
        }
    }
}

} // namespace vantrel
