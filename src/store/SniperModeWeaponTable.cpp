/*
 * Holds the shop stats of the sniper mode's rifles as compile-time text and answers lookups by
 * rifle and upgrade level. Two tables of the same shape, one per rifle family, sit behind a single
 * bounds-checked search that both public lookups call. A lookup copies out one row, or returns an
 * empty optional, so callers must test the result before reading it.
 */
#include "store/SniperModeWeaponTable.h"

#include "store/WeaponLevels.h"

namespace vantrel {

namespace {

using RifleStats = SniperModeWeaponTable::Stats;
using RifleLevels = std::array<RifleStats, WeaponLevels::count>;
using RifleFamily = std::array<RifleLevels, SniperModeWeaponTable::rifleCount>;

// The outer index is the rifle and the inner one the stored level, so the order of the rows is
// their meaning: moving one changes what a saved index shows. For example, sniper(1, 2) is the row
// with power 50 and cost 1350.
constexpr RifleFamily sniperRows{{
    {{{"20", "5", "50", "45", "3", "1", "1150"},
      {"30", "4.5", "45", "40", "2.7", "2", "1150"},
      {"40", "4", "40", "30", "2.5", "3", "1250"},
      {"50", "3.5", "35", "30", "2", "4", "1450"}}},
    {{{"30", "4.75", "45", "40", "2.9", "2", "1250"},
      {"40", "4.30", "42", "35", "2.5", "3", "1250"},
      {"50", "3.9", "38", "27", "2.2", "4", "1350"},
      {"60", "3.2", "33", "20", "1.7", "5", "1550"}}},
    {{{"40", "4.55", "42", "40", "2.8", "2", "1350"},
      {"50", "4.20", "40", "32", "2.3", "3", "1350"},
      {"60", "3.75", "35.5", "25", "2", "4", "1450"},
      {"70", "3.0", "32", "15", "1.5", "5", "1650"}}},
    {{{"50", "4.30", "40", "38", "2.7", "2", "1450"},
      {"60", "4", "38", "30", "2.2", "3", "1450"},
      {"70", "3.7", "33", "20", "1.9", "5", "1550"},
      {"80", "2.9", "30", "17", "1.4", "5", "1750"}}},
    {{{"60", "4.20", "38", "35", "2.5", "3", "1550"},
      {"70", "3.9", "35", "28", "2.0", "4", "1550"},
      {"80", "3.65", "32", "17", "1.8", "5", "1650"},
      {"90", "2.75", "25", "12", "1", "6", "1850"}}},
}};

// Assault rifles have no scope: their zoom text is empty.
constexpr RifleFamily assaultRifleRows{{
    {{{"10", "3", "100", "", "1.5", "15", "750"},
      {"20", "2.5", "89", "", "1.3", "20", "950"},
      {"35", "2.3", "81", "", "0.9", "27", "1150"},
      {"40", "2", "71", "", "0.6", "30", "1450"}}},
    {{{"20", "2.9", "90", "", "1.4", "17", "750"},
      {"25", "2.6", "85", "", "1", "22", "1250"},
      {"38", "2.2", "76", "", "0.8", "30", "1250"},
      {"45", "1.8", "68", "", "0.59", "33", "1550"}}},
    {{{"25", "2.8", "90", "", "1.2", "20", "750"},
      {"27", "2.5", "83", "", "1", "26", "1350"},
      {"39", "2", "75", "", "0.8", "31", "1350"},
      {"47", "1.7", "66", "", "0.58", "34", "1650"}}},
    {{{"27", "2.7", "87", "", "1.1", "22", "850"},
      {"30", "2.4", "82", "", "0.9", "27", "1450"},
      {"40", "1.8", "72", "", "0.8", "32", "1450"},
      {"50", "1.6", "65", "", "0.57", "36", "1750"}}},
    {{{"30", "2.5", "86", "", "1", "23", "950"},
      {"37", "2", "81", "", "0.8", "27", "1350"},
      {"45", "1.9", "70", "", "0.7", "36", "1550"},
      {"55", "1.5", "63", "", "0.5", "40", "1850"}}},
}};

// The row comes back by value, but it is seven views of string literals, so the text stays valid
// for the whole run.
std::optional<RifleStats> find(const RifleFamily& family, int rifle, int level) {
    // Accepts rifles 0 to 4 and levels 0 to 3. The test has to come before the casts below, where
    // -1 would turn into a huge unsigned index.
    if (rifle < 0 || rifle >= SniperModeWeaponTable::rifleCount || !WeaponLevels::valid(level)) {
        return std::nullopt;
    }
    return family[static_cast<std::size_t>(rifle)][static_cast<std::size_t>(level)];
}

} // namespace

std::optional<SniperModeWeaponTable::Stats> SniperModeWeaponTable::sniper(int rifle, int level) {
    return find(sniperRows, rifle, level);
}

std::optional<SniperModeWeaponTable::Stats> SniperModeWeaponTable::assault(int rifle, int level) {
    return find(assaultRifleRows, rifle, level);
}

} // namespace vantrel
