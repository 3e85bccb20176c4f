#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <vector>

namespace engine {

// What Buttons, Toggles and Sliders share: the area that catches presses, whether the player may
// use them, and how the player is touching them right now. The look state is set by the input
// layer every frame (UiPointer: hover and presses; UiFocus: the controller's focus and its
// presses) and drawn by the painter; it is never copied with an object and clears when the
// widget's object is switched off.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    Vec2 size;

    Selectable(const Selectable& other);

    // The free mouse pointer is over it.
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered) { hovered_ = hovered; }
    // Held down, by a finger (over a Button or Toggle, anywhere for a Slider being dragged) or
    // by the controller (A on a Button, the d-pad adjusting a Slider).
    bool pressed() const { return pointerPressed_ || focusPressed_; }
    void setPressed(bool pressed);
    void setFocusPressed(bool pressed);
    // The controller's focus is on it.
    bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }

    // Told whenever pressed() changes: true when the player takes hold, false when he lets go.
    void addPressListener(std::function<void(bool)> listener) { pressListeners_.push_back(std::move(listener)); }

    void onDisable() override;

protected:
    explicit Selectable(Vec2 defaultSize) : size(defaultSize) {}

private:
    void changePress(bool& which, bool value);

    std::vector<std::function<void(bool)>> pressListeners_;
    bool hovered_ = false;
    bool pointerPressed_ = false;
    bool focusPressed_ = false;
    bool focused_ = false;
};

} // namespace engine
