#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <vector>

namespace engine {

// A pressable area; its look comes from an Image on the same object. Clicks call the listeners
// in the order they were added.
class Button : public Behaviour {
public:
    bool interactable = true;
    Vec2 size{200, 80};
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // A click from the player: ignored unless the button is live and interactable.
    bool click();
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

} // namespace engine
