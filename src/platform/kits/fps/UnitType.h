#pragma once

#include <memory>
#include <string>

namespace engine::fps {

// A kind of ammunition ("Bullet", "GrenadeThrower"). Banks and weapons point at the same type
// object; two types may share a name.
struct UnitTypeInfo {
    std::string name;
};
using UnitType = std::shared_ptr<const UnitTypeInfo>;

inline UnitType makeUnitType(std::string name) { return std::make_shared<UnitTypeInfo>(UnitTypeInfo{std::move(name)}); }

} // namespace engine::fps
