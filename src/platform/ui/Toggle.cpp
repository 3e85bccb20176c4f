#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on_ == on) {
        return;
    }
    on_ = on;
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener(on_);
    }
}

bool Toggle::click() {
    if (!isActiveAndEnabled() || !interactable) {
        return false;
    }
    setIsOn(!on_);
    return true;
}

} // namespace engine
