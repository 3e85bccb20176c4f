#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vantrel {

// The chapters shop's stat rows: pistols 0-2, assault rifles 0-7 (4-7 share one row of numbers),
// four upgrade levels each. Text exactly as displayed; the shop parses it.
class ChapterWeaponTable {
public:
    // power, recoil, stability, reload time, cost
    static constexpr std::size_t statCount = 5;
    using Stats = std::array<std::string_view, statCount>;

    struct Entry {
        Stats stats;
        std::string_view name;
    };

    static constexpr int pistolCount = 3;
    static constexpr int assaultCount = 8;

    // No entry when the gun or the level is out of range.
    static std::optional<Entry> pistol(int gun, int level);
    static std::optional<Entry> assault(int gun, int level);

    ChapterWeaponTable() = delete;
};

} // namespace vantrel
