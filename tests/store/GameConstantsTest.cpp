/*
 * Pins what the sniper store's accessors write and read by looking at the raw preference store
 * beneath them, so the key text is checked as well as the value. Two tables drive the plain and
 * the indexed accessors through one loop each, on a fresh in-memory store from the fixture. Other
 * tests cover arithmetic on stored numbers, the shop reset and the weapon stat lookups. Those
 * lookups run without the fixture: they refill one shared list and return a reference to it, so a
 * result holds only until the next lookup.
 */
#include "store/GameConstants.h"

#include "platform/core/LogCapture.h"
#include "store/StoreFixture.h"

#include <string>
#include <vector>

namespace vantrel {
namespace {

using S = GameConstants;
using SniperStoreTest = testing::StoreTest;

// The accessors are static members, so plain function pointers can hold them. The name only labels
// failures; the key is the literal stored text, which can differ, as with GunSniper and
// "SniperGun".
struct SniperPlainCase {
    const char* name;
    void (*set)(int);
    int (*get)();
    const char* key;
};

const SniperPlainCase sniperPlainCases[] = {
    {"Cash", &S::setCash, &S::getCash, "Cash"},
    {"Sound", &S::setSound, &S::getSound, "Sound"},
    {"Music", &S::setMusic, &S::getMusic, "Music"},
    {"SniperLevel", &S::setSniperLevel, &S::getSniperLevel, "SniperLevel"},
    {"AssaultLevel", &S::setAssaultLevel, &S::getAssaultLevel, "AssaultLevel"},
    {"ModeSelected", &S::setModeSelected, &S::getModeSelected, "ModeSelected"},
    {"SniperLevelSelected", &S::setSniperLevelSelected, &S::getSniperLevelSelected,
     "SniperLevelSelected"},
    {"AssaultLevelSelected", &S::setAssaultLevelSelected, &S::getAssaultLevelSelected,
     "AssaultLevelSelected"},
    {"GunSniper", &S::setGunSniper, &S::getGunSniper, "SniperGun"},
    {"GunAssault", &S::setGunAssault, &S::getGunAssault, "AssaultGun"},
};

TEST_F(SniperStoreTest, EveryPlainAccessorUsesItsOwnKey) {
    for (const SniperPlainCase& c : sniperPlainCases) {
        SCOPED_TRACE(c.name);
        // Each direction is checked against the raw store, because a setter and getter that agreed
        // on the same wrong key would still pass a round trip.
        c.set(37);
        EXPECT_EQ(raw().getInt(c.key), 37);
        raw().setInt(c.key, -81);
        EXPECT_EQ(c.get(), -81);
        // The store lives through the whole loop. Left at -81, this key would let a later getter
        // that wrongly read it pass its own check.
        raw().setInt(c.key, 0);
    }
}

struct SniperIndexedCase {
    const char* name;
    void (*set)(int, int);
    int (*get)(int);
    int index;
    const char* key;
};

// SniperLevelUpdate and SniperLevel(i) are two names for one key family, as are the assault pair,
// so both must reach the same prefix. Index 10 covers an index of two digits.
const SniperIndexedCase sniperIndexedCases[] = {
    {"SniperUnlock", &S::setSniperUnlock, &S::getSniperUnlock, 3, "Sniper3"},
    {"SniperUnlock 10", &S::setSniperUnlock, &S::getSniperUnlock, 10, "Sniper10"},
    {"AssaultUnlock", &S::setAssaultUnlock, &S::getAssaultUnlock, 1, "Assault1"},
    {"SniperLevelUpdate", &S::SetSniperLevelUpdate, &S::GetSniperLevelUpdate, 3,
     "SniperLevelUpdate3"},
    {"SniperLevel(i)", &S::SetSniperLevel, &S::GetSniperLevel, 2, "SniperLevelUpdate2"},
    {"AssaultLevelUpdate", &S::SetAssaultLevelUpdate, &S::GetAssaultLevelUpdate, 4,
     "AssaultLevelUpdate4"},
    {"AssaultLevel(i)", &S::SetAssaultLevel, &S::GetAssaultLevel, 0, "AssaultLevelUpdate0"},
};

TEST_F(SniperStoreTest, EveryIndexedAccessorAppendsTheIndexToItsPrefix) {
    for (const SniperIndexedCase& c : sniperIndexedCases) {
        SCOPED_TRACE(c.name);
        c.set(c.index, 1);
        EXPECT_EQ(raw().getInt(c.key), 1);
        raw().setInt(c.key, 3);
        EXPECT_EQ(c.get(c.index), 3);
        EXPECT_EQ(c.get(c.index + 1), 0) << "a neighbour index must not share the key";
        // The neighbour check depends on this: the SniperLevelUpdate row writes index 3, and the
        // next row uses index 2 of the same prefix, so its neighbour is that very key and must
        // read 0 again.
        raw().setInt(c.key, 0);
    }
}

// The capital-S setter takes an index and a value and writes "SniperLevelUpdate2"; the lower-case
// one takes only a value and writes "SniperLevel".
TEST_F(SniperStoreTest, CapitalisedSetSniperLevelIsAnUpgradeNotProgress) {
    S::SetSniperLevel(2, 3);
    EXPECT_EQ(S::GetSniperLevelUpdate(2), 3);
    // hasKey tells a key that was never written from one holding 0, which getInt could not.
    EXPECT_FALSE(raw().hasKey("SniperLevel"));

    S::setSniperLevel(3);
    EXPECT_EQ(raw().getInt("SniperLevel"), 3);
    EXPECT_EQ(S::GetSniperLevelUpdate(2), 3);
    // Had the 3 been taken as an index, this key would exist.
    EXPECT_FALSE(raw().hasKey("SniperLevelUpdate3"));

    S::SetAssaultLevel(1, 2);
    EXPECT_FALSE(raw().hasKey("AssaultLevel"));
    S::setAssaultLevel(4);
    EXPECT_EQ(S::GetAssaultLevel(1), 2);
    EXPECT_FALSE(raw().hasKey("AssaultLevelUpdate4"));
}

TEST_F(SniperStoreTest, CoinsAndProgressAreReadAddWrite) {
    // The sum crosses zero and is stored as it is: 300 + 50 - 1000 = -650.
    raw().setInt("Cash", 300);
    S::incrementCash(50);
    S::DecrementCash(1000);
    EXPECT_EQ(raw().getInt("Cash"), -650) << "no lower bound: callers check the balance";

    raw().setInt("SniperLevel", 4);
    raw().setInt("AssaultLevel", 9);
    S::incrementSniperLevel();
    S::incrementAssaultLevel();
    EXPECT_EQ(raw().getInt("SniperLevel"), 5);
    EXPECT_EQ(raw().getInt("AssaultLevel"), 10);
}

TEST_F(SniperStoreTest, ResetClearsTheShopButKeepsStarterRiflesAndProgress) {
    raw().setInt("Cash", 9);
    // Seeds one index past the reset's range of 0 to 4, so index 5 shows where the clearing stops.
    for (int i = 0; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        raw().setInt("Sniper" + n, 1);
        raw().setInt("Assault" + n, 1);
        raw().setInt("SniperLevelUpdate" + n, 2);
        raw().setInt("AssaultLevelUpdate" + n, 2);
    }
    raw().setInt("SniperGun", 3);
    raw().setInt("AssaultGun", 4);
    raw().setInt("SniperLevel", 6);
    raw().setInt("AssaultLevelSelected", 2);

    engine::LogCapture log;
    S::resetPlayerPreff();

    // The balance is replaced, not added to: 9 becomes 5000.
    EXPECT_EQ(raw().getInt("Cash"), 5000);
    EXPECT_EQ(raw().getInt("Sniper0"), 1);
    EXPECT_EQ(raw().getInt("Assault0"), 1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S::getSniperUnlock(i), 0);
        EXPECT_EQ(S::getAssaultUnlock(i), 0);
    }
    // Upgrades are cleared from index 0, unlike the unlocks above: the starter rifles stay owned
    // but lose their upgrades.
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(raw().getInt("SniperLevelUpdate" + std::to_string(i)), 0);
        EXPECT_EQ(raw().getInt("AssaultLevelUpdate" + std::to_string(i)), 0);
    }
    EXPECT_EQ(raw().getInt("Sniper5"), 1);
    EXPECT_EQ(raw().getInt("SniperLevelUpdate5"), 2);
    EXPECT_EQ(raw().getInt("SniperGun"), 3);
    EXPECT_EQ(raw().getInt("AssaultGun"), 4);
    EXPECT_EQ(raw().getInt("SniperLevel"), 6);
    EXPECT_EQ(raw().getInt("AssaultLevelSelected"), 2);

    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "reset player prefab");
}

using List = std::vector<std::string>;

struct SniperLookupCase {
    bool sniper;
    int rifle;
    int level;
    List expected;
};

// Levels are zero-based while the label counts from one, so level 3 ends in "Level 4". Assault
// rows keep an empty fourth entry, which holds the later stats at the same positions as in the
// sniper rows.
const SniperLookupCase sniperLookupCases[] = {
    {true, 0, 0, {"20", "5", "50", "45", "3", "1", "1150", "Level 1"}},
    {true, 1, 1, {"40", "4.30", "42", "35", "2.5", "3", "1250", "Level 2"}},
    {true, 2, 3, {"70", "3.0", "32", "15", "1.5", "5", "1650", "Level 4"}},
    {true, 4, 1, {"70", "3.9", "35", "28", "2.0", "4", "1550", "Level 2"}},
    {false, 4, 3, {"55", "1.5", "63", "", "0.5", "40", "1850", "Level 4"}},
    {false, 1, 3, {"45", "1.8", "68", "", "0.59", "33", "1550", "Level 4"}},
    {false, 0, 0, {"10", "3", "100", "", "1.5", "15", "750", "Level 1"}},
    // Out of range: the list comes back empty.
    {true, 2, 4, {}},
    {true, 5, 0, {}},
    {true, -1, 0, {}},
    {true, 0, -1, {}},
    {false, 5, 0, {}},
    {false, -1, 2, {}},
    {false, 3, 4, {}},
};

TEST(SniperWeaponLookup, ReturnsTheSevenStatsAndTheLabel) {
    for (const SniperLookupCase& c : sniperLookupCases) {
        SCOPED_TRACE(::testing::Message() << (c.sniper ? "sniper " : "assault ") << c.rifle
                                          << " level " << c.level);
        S::getUpdatesSniper(0, 0); // leave something behind: an empty answer must clear it
        // Both calls return references to the same vector type, so the conditional binds without
        // copying and got stays tied to the shared list.
        const List& got = c.sniper ? S::getUpdatesSniper(c.rifle, c.level)
                                   : S::getUpdatesAssault(c.rifle, c.level);
        EXPECT_EQ(got, c.expected);
    }
}

// The reference first is taken before the assault lookup yet shows its values afterwards, since
// both names refer to one vector. A caller that needs to keep a result must copy it.
TEST(SniperWeaponLookup, EveryLookupRefillsTheOneSharedList) {
    std::vector<std::string>& first = S::getUpdatesSniper(0, 0);
    std::vector<std::string>& second = S::getUpdatesAssault(4, 3);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &S::perks());
    ASSERT_EQ(first.size(), 8U);
    EXPECT_EQ(first[0], "55");
    EXPECT_EQ(first[3], "");
    S::getUpdatesSniper(5, 0);
    EXPECT_TRUE(first.empty());
}

} // namespace
} // namespace vantrel
