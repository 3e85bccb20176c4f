/*
 * Checks the chapter weapon data at two levels. The lookups in Vantrel_GameConstants are compared
 * with sample rows, including indexes out of range, and are shown to refill one shared list of
 * strings. ChapterWeaponTable is then scanned directly, to prove that its cells are numbers and to
 * find the best value of four columns.
 */
#include "platform/core/DecimalText.h"
#include "store/ChapterWeaponTable.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace {

using G = Vantrel_GameConstants;
using List = std::vector<std::string>;

enum class Family { Pistol, Assault };

// expected lists the cells in the order of the lookup: power, recoil, stability, reload, a fifth
// number, the level label and the name.
struct ChapterLookupCase {
    Family family;
    int gun;
    int level;
    List expected;
};

// Returns a reference to the shared list and not a copy, so the contents last only until the next
// lookup.
std::vector<std::string>& lookup(Family family, int gun, int level) {
    return family == Family::Pistol ? G::getUpdatesPistol(gun, level)
                                    : G::getUpdatesAssault(gun, level);
}

// Levels run from 0 to 3 while labels start at 1, so level 3 carries "Level 4". The failing cases
// sit just outside each range: pistols 0 to 2, assault rifles 0 to 7.
const ChapterLookupCase chapterLookupCases[] = {
    {Family::Pistol, 0, 0, {"20", "5", "50", "3", "1150", "Level 1", "MP-5"}},
    {Family::Pistol, 1, 1, {"40", "4.30", "42", "2.5", "1250", "Level 2", "C7"}},
    {Family::Pistol, 2, 3, {"70", "3.0", "32", "1.5", "1650", "Level 4", "MPK-1"}},
    {Family::Assault, 0, 2, {"35", "2.3", "81", "0.9", "1150", "Level 3", "QBK-03"}},
    {Family::Assault, 1, 3, {"45", "1.8", "68", "0.59", "1550", "Level 4", "RK2"}},
    {Family::Assault, 2, 0, {"25", "2.8", "90", "1.2", "750", "Level 1", "RK-TP-89"}},
    {Family::Assault, 3, 1, {"30", "2.4", "82", "0.9", "1450", "Level 2", "SR-88"}},
    {Family::Assault, 4, 0, {"30", "2.5", "86", "1", "950", "Level 1", "STG45"}},
    {Family::Assault, 5, 0, {"30", "2.5", "86", "1", "950", "Level 1", "XMP-56"}},
    {Family::Assault, 6, 0, {"30", "2.5", "86", "1", "950", "Level 1", "VEPRA"}},
    {Family::Assault, 7, 3, {"55", "1.5", "63", "0.5", "1850", "Level 4", "Pistol 5"}},
    // Out of range: the list comes back empty.
    {Family::Pistol, 3, 0, {}},
    {Family::Pistol, -1, 0, {}},
    {Family::Pistol, 0, 4, {}},
    {Family::Pistol, 0, -1, {}},
    {Family::Assault, 8, 0, {}},
    {Family::Assault, -1, 1, {}},
    {Family::Assault, 2, 4, {}},
};

TEST(ChapterWeaponLookup, ReturnsTheRowTheLabelAndTheName) {
    for (const ChapterLookupCase& c : chapterLookupCases) {
        SCOPED_TRACE(::testing::Message() << (c.family == Family::Pistol ? "pistol " : "assault ")
                                          << c.gun << " level " << c.level);
        G::getUpdatesPistol(0, 0); // leave something behind: an empty answer must clear it
        EXPECT_EQ(lookup(c.family, c.gun, c.level), c.expected);
    }
}

TEST(ChapterWeaponLookup, EveryLookupRefillsTheOneSharedList) {
    std::vector<std::string>& first = G::getUpdatesPistol(1, 1);
    std::vector<std::string>& second = G::getUpdatesAssault(6, 0);
    // Compares addresses, not contents: first was filled with a pistol but now shows the assault
    // rifle looked up after it.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &G::perks());
    EXPECT_EQ(first.back(), "VEPRA");
    G::getUpdatesPistol(9, 0);
    EXPECT_TRUE(first.empty());
}

// The shop parses the cells as floats and scales its bars to the best value of each column.
float parse(std::string_view text) {
    float value = 0.0F;
    const auto [end, error] = engine::DecimalText::parse(text, value);
    // Both conditions matter: without the end check, a cell such as "4.30x" would pass on its
    // leading number.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

// Higher power is better, so it starts at 0 and grows. The other three are better when lower, so
// they start far above the table's values and shrink.
struct Best {
    float power = 0.0F;
    float recoil = 1e9F;
    float stability = 1e9F;
    float reload = 1e9F;
};

// Takes the table's lookup as a function pointer, so one scan serves both families.
Best bestOf(std::optional<ChapterWeaponTable::Entry> (*row)(int, int), int guns) {
    Best best;
    for (int gun = 0; gun < guns; ++gun) {
        for (int level = 0; level < 4; ++level) {
            const auto entry = row(gun, level);
            EXPECT_TRUE(entry.has_value()) << gun << "/" << level;
            // A failed expectation does not end the function, so an empty entry has to be skipped
            // before it is dereferenced.
            if (!entry) {
                continue;
            }
            best.power = std::max(best.power, parse(entry->stats[0]));
            best.recoil = std::min(best.recoil, parse(entry->stats[1]));
            best.stability = std::min(best.stability, parse(entry->stats[2]));
            best.reload = std::min(best.reload, parse(entry->stats[3]));
            // The result is dropped: this cell only has to be a number and has no best value.
            parse(entry->stats[4]);
        }
    }
    return best;
}

// In each family one fully upgraded weapon holds all four best values: pistol 2 at level 3 with
// 70, 3.0, 32 and 1.5, and assault rifle 7 at level 3 with 55, 1.5, 63 and 0.5.
TEST(ChapterWeaponTable, CellsAreNumbersAndTheBestValuesMatchTheShopBars) {
    const Best pistols = bestOf(&ChapterWeaponTable::pistol, ChapterWeaponTable::pistolCount);
    EXPECT_FLOAT_EQ(pistols.power, 70.0F);
    EXPECT_FLOAT_EQ(pistols.recoil, 3.0F);
    EXPECT_FLOAT_EQ(pistols.stability, 32.0F);
    EXPECT_FLOAT_EQ(pistols.reload, 1.5F);

    const Best rifles = bestOf(&ChapterWeaponTable::assault, ChapterWeaponTable::assaultCount);
    EXPECT_FLOAT_EQ(rifles.power, 55.0F);
    EXPECT_FLOAT_EQ(rifles.recoil, 1.5F);
    EXPECT_FLOAT_EQ(rifles.stability, 63.0F);
    EXPECT_FLOAT_EQ(rifles.reload, 0.5F);
}

} // namespace
} // namespace vantrel
