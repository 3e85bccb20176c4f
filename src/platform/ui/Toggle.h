#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <vector>

namespace engine {

// An on/off switch. Setting the value from code or by a click calls the listeners when it changes.
class Toggle : public Behaviour {
public:
    bool interactable = true;
    Vec2 size{80, 80};

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    // Sets the value without telling the listeners (for panels that show stored settings).
    void setIsOnWithoutNotify(bool on) { on_ = on; }
    void addListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }
    bool click();

private:
    bool on_ = false;
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace engine
