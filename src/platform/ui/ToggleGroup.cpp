#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::add(Toggle& toggle) {
    toggle.group = this;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::switchedOn(const Toggle& toggle) {
    // A listener of one switched off may change the members; walk a snapshot.
    const auto members = toggles_;
    for (const Ref<Toggle>& other : members) {
        if (other && other.get() != &toggle) {
            other->setIsOn(false);
        }
    }
}

} // namespace engine
