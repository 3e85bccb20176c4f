#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

// A pressable area; its look comes from an Image on the same object, tinted by the button's
// state. Clicks call the listeners in the order they were added.
class Button : public Selectable {
public:
    Color normalColor = Color::white();
    // Above 1: the face lights up under the mouse, whatever its own colour.
    Color hoverColor{1.35f, 1.35f, 1.35f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Button() : Selectable({200, 80}) {}

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // A click from the player: ignored unless the button is live and interactable.
    bool click();
    // The tint for the button's current state: disabled, pressed, hovered or normal.
    Color tint() const;

private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace engine
