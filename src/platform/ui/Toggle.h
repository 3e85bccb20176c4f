#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class ToggleGroup;

// An on/off switch. Setting the value from code or by a click calls the listeners when it changes.
// In a group, switching it on switches the group's others off.
class Toggle : public Selectable {
public:
    Ref<ToggleGroup> group;

    Toggle() : Selectable({80, 80}) {}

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
