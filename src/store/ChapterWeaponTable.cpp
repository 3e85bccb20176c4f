/*
 * Answers shop lookups from constant text tables indexed by gun, then upgrade level, then stat.
 * Both lookups check gun and level first and return nullopt if either is out of range, then pair
 * the stat row with the gun's name. Rifles go through assaultRowOf because there are more of them
 * than rows of numbers.
 */
#include "store/ChapterWeaponTable.h"

#include "store/WeaponLevels.h"

namespace vantrel {

namespace {

using Stats = ChapterWeaponTable::Stats;
using Levels = std::array<Stats, WeaponLevels::count>;

// Kept as text because the display depends on it: "4.30" and "3.0" would lose their zeros as
// numbers. Within a gun, power rises with the level while recoil, stability and reload time fall.
constexpr std::array<Levels, 3> pistolRows{{
    {{{"20", "5", "50", "3", "1150"},
      {"30", "4.5", "45", "2.7", "1150"},
      {"40", "4", "40", "2.5", "1250"},
      {"50", "3.5", "35", "2", "1450"}}},
    {{{"30", "4.75", "45", "2.9", "1250"},
      {"40", "4.30", "42", "2.5", "1250"},
      {"50", "3.9", "38", "2.2", "1350"},
      {"60", "3.2", "33", "1.7", "1550"}}},
    {{{"40", "4.55", "42", "2.8", "1350"},
      {"50", "4.20", "40", "2.3", "1350"},
      {"60", "3.75", "35.5", "2", "1450"},
      {"70", "3.0", "32", "1.5", "1650"}}},
}};

constexpr std::array<Levels, 5> assaultRows{{
    {{{"10", "3", "100", "1.5", "750"},
      {"20", "2.5", "89", "1.3", "950"},
      {"35", "2.3", "81", "0.9", "1150"},
      {"40", "2", "71", "0.6", "1450"}}},
    {{{"20", "2.9", "90", "1.4", "750"},
      {"25", "2.6", "85", "1", "1250"},
      {"38", "2.2", "76", "0.8", "1250"},
      {"45", "1.8", "68", "0.59", "1550"}}},
    {{{"25", "2.8", "90", "1.2", "750"},
      {"27", "2.5", "83", "1", "1350"},
      {"39", "2", "75", "0.8", "1350"},
      {"47", "1.7", "66", "0.58", "1650"}}},
    {{{"27", "2.7", "87", "1.1", "850"},
      {"30", "2.4", "82", "0.9", "1450"},
      {"40", "1.8", "72", "0.8", "1450"},
      {"50", "1.6", "65", "0.57", "1750"}}},
    {{{"30", "2.5", "86", "1", "950"},
      {"37", "2", "81", "0.8", "1350"},
      {"45", "1.9", "70", "0.7", "1550"},
      {"55", "1.5", "63", "0.5", "1850"}}},
}};

constexpr std::array<std::string_view, ChapterWeaponTable::pistolCount> pistolNames{
    "MP-5", "C7", "MPK-1"};

// Indexed by the gun itself, not by its stat row, so rifles that share numbers still show their
// own names.
constexpr std::array<std::string_view, ChapterWeaponTable::assaultCount> assaultNames{
    "QBK-03", "RK2", "RK-TP-89", "SR-88", "STG45", "XMP-56", "VEPRA", "Pistol 5"};

// Rifles 4 to 7 have no numbers of their own: all four show the fifth row.
constexpr std::array<std::size_t, ChapterWeaponTable::assaultCount> assaultRowOf{
    0, 1, 2, 3, 4, 4, 4, 4};

constexpr bool inRange(int index, int count) { return index >= 0 && index < count; }

} // namespace

// pistol(1, 2) gives "50", "3.9", "38", "2.2", "1350" with the name "C7".
std::optional<ChapterWeaponTable::Entry> ChapterWeaponTable::pistol(int gun, int level) {
    if (!inRange(gun, pistolCount) || !WeaponLevels::valid(level)) {
        return std::nullopt;
    }
    const auto g = static_cast<std::size_t>(gun);
    return Entry{pistolRows[g][static_cast<std::size_t>(level)], pistolNames[g]};
}

std::optional<ChapterWeaponTable::Entry> ChapterWeaponTable::assault(int gun, int level) {
    if (!inRange(gun, assaultCount) || !WeaponLevels::valid(level)) {
        return std::nullopt;
    }
    const auto g = static_cast<std::size_t>(gun);
    // assault(6, 1) maps gun 6 to row 4 and gives "37", "2", "81", "0.8", "1350", named "VEPRA". A
    // new rifle needs a name and an entry in assaultRowOf, and a new row only if its numbers
    // differ.
    return Entry{assaultRows[assaultRowOf[g]][static_cast<std::size_t>(level)], assaultNames[g]};
}

} // namespace vantrel
