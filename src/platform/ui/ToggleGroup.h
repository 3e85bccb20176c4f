#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// Toggles of which one at most is on: switching one on switches the others off (telling their
// listeners). Without `allowSwitchOff` a click on the one that is on leaves it on, so a choice
// always stays made.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // Makes `toggle` a member.
    void add(Toggle& toggle);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    // Called by a member that has just been switched on.
    void switchedOn(const Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
