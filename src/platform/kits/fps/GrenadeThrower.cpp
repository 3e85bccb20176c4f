/*
 * Configures a weapon with a single-round magazine that starts empty, and chooses its ammunition
 * type.
 */
#include "platform/kits/fps/GrenadeThrower.h"

#include "platform/kits/fps/Inventory.h"

namespace engine::fps {

GrenadeThrower::GrenadeThrower() {
    fireRate = 1;
    magazineSize = 1;
    loadedRounds = 0;
    reloadTime = 0.5f;
    recoilPitch = 0;
    recoilYaw = 0;
}

UnitType GrenadeThrower::ammunition(const Inventory& inventory) const {
    if (ammoType) {
        return ammoType;
    }
    // The first bank with a matching name wins, in list order; null means there is none.
    for (const Inventory::UnitBank& bank : inventory.unitBanks) {
        if (bank.type && bank.type->name == unitName) {
            return bank.type;
        }
    }
    return nullptr;
}

} // namespace engine::fps
