#pragma once

#include "platform/kits/fps/Weapon.h"

#include <string>

namespace engine::fps {

// The weapon that throws grenades: its projectile template is a grenade, it holds one at a time
// and reloads it from the inventory's grenades. Without an ammunition type of its own it draws
// on the first bank whose unit has its unit name, so grenades given to the player under that
// name are the ones it throws.
class GrenadeThrower : public Weapon {
public:
    std::string unitName = "GrenadeThrower";

    GrenadeThrower();

    UnitType ammunition(const Inventory& inventory) const override;
};

} // namespace engine::fps
