#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

#include <vector>

namespace vantrel {

// The blood colour option: one toggle per colour (index = "blood_color" value, BloodColors),
// showing the stored choice whenever the panel opens and storing the player's choice.
class blood_Effects : public engine::Behaviour {
public:
    // Scene-wired, in option order.
    std::vector<engine::Ref<engine::Toggle>> blood_color;

    void onEnable() override;
    // Bound to every option toggle; the argument is not used. With several on, the last wins.
    void effectfUN(int ignored);
};

} // namespace vantrel
