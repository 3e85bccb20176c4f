#include "platform/ui/Button.h"

namespace engine {

bool Button::click() {
    if (!isActiveAndEnabled() || !interactable) {
        return false;
    }
    // A listener may add or clear listeners (a panel rewiring itself); call a snapshot.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        listener();
    }
    return true;
}

Color Button::tint() const {
    if (!interactable) {
        return disabledColor;
    }
    if (pressed()) {
        return pressedColor;
    }
    return hovered() ? hoverColor : normalColor;
}

} // namespace engine
