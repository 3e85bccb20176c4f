#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vantrel {

// The sniper mode's rifle stats: five sniper and five assault rifles, four upgrade levels each.
// Text exactly as the shop screens show it; only the cost is ever parsed (as an integer).
class SniperModeWeaponTable {
public:
    // power, recoil, stability, max zoom, reload time, capacity, cost
    static constexpr std::size_t statCount = 7;
    using Stats = std::array<std::string_view, statCount>;

    static constexpr int rifleCount = 5;

    // No stats when the rifle or the level is out of range.
    static std::optional<Stats> sniper(int rifle, int level);
    static std::optional<Stats> assault(int rifle, int level);

    SniperModeWeaponTable() = delete;
};

} // namespace vantrel
