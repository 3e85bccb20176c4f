#pragma once

#include "platform/core/Behaviour.h"
#include "platform/kits/fps/UnitType.h"

#include <string_view>
#include <vector>

namespace engine::fps {

// Banks of units (ammunition) by type. The player's inventory feeds its weapons; a scene's
// inventory lists the kinds of ammunition there are.
class Inventory : public Behaviour {
public:
    struct UnitBank {
        UnitType type;
        int count = 0;
        int capacity = -1;  // -1: no limit
    };
    std::vector<UnitBank> unitBanks;

    UnitBank* bank(const UnitType& type);
    int unitCount(const UnitType& type) const;
    // Adds up to `amount` units of `type`, as far as the bank's capacity allows; returns how many
    // went in. A type the inventory has no bank for gets one without a limit.
    int giveUnits(const UnitType& type, int amount);
    // Takes `amount` units if there are that many.
    bool tryRemoveUnits(const UnitType& type, int amount);
};

} // namespace engine::fps
