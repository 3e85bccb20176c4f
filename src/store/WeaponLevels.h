#pragma once

#include <string>

// Upgrade levels as both shops see them: stored 0 to 3, shown as "Level 1" to "Level 4".
namespace vantrel::WeaponLevels {

inline constexpr int count = 4;

inline constexpr bool valid(int level) { return level >= 0 && level < count; }

inline std::string label(int level) { return "Level " + std::to_string(level + 1); }

} // namespace vantrel::WeaponLevels
