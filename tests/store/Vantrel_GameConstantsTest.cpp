/*
 * Checks the chapter store's accessors against the raw preference store, with the expected keys
 * spelled out as literals. Table loops cover the simple setters and getters; the other tests seed
 * raw keys, run one operation and inspect both what changed and what stayed. First-run setup adds
 * coins once and then marks itself done in the store, whereas the reset overwrites the balance and
 * clears a limited range of shop keys.
 */
#include "store/Vantrel_GameConstants.h"

#include "platform/core/LogCapture.h"
#include "store/StoreFixture.h"

#include <string>
#include <vector>

namespace vantrel {
namespace {

using G = Vantrel_GameConstants;
using ChapterStoreTest = testing::StoreTest;

struct ChapterPlainCase {
    const char* name;
    void (*set)(int);
    // PistolLevel and AssaultLevel are the rows without a getter, so only their write is checked.
    int (*get)(); // nullptr: write-only key
    const char* key;
};

// Label and stored key do not always match: setChapterSelected writes "chapter", setnewTDMLevel
// writes "TDMnewLevel" and setGunPistol writes "PistolGun".
const ChapterPlainCase chapterPlainCases[] = {
    {"Cash", &G::setCash, &G::getCash, "Cash"},
    {"ChapterSelected", &G::setChapterSelected, &G::getChapterSelected, "chapter"},
    {"RainLevel", &G::setRainLevel, &G::getRainLevel, "RainLevel"},
    {"DesertLevel", &G::setDesertLevel, &G::getDesertLevel, "DesertLevel"},
    {"SnowLevel", &G::setSnowLevel, &G::getSnowLevel, "SnowLevel"},
    {"CityLevel", &G::setCityLevel, &G::getCityLevel, "CityLevel"},
    {"ScifiLevel", &G::setScifiLevel, &G::getScifiLevel, "ScifiLevel"},
    {"TDMLevel", &G::setTDMLevel, &G::getTDMLevel, "TDMLevel"},
    {"newTDMLevel", &G::setnewTDMLevel, &G::getnewTDMLevel, "TDMnewLevel"},
    {"RainLevelSelected", &G::setRainLevelSelected, &G::getRainLevelSelected, "RainLevelSelected"},
    {"DesertLevelSelected", &G::setDesertLevelSelected, &G::getDesertLevelSelected,
     "DesertLevelSelected"},
    {"SnowLevelSelected", &G::setSnowLevelSelected, &G::getSnowLevelSelected, "SnowLevelSelected"},
    {"CityLevelSelected", &G::setCityLevelSelected, &G::getCityLevelSelected, "CityLevelSelected"},
    {"scifiLevelSelected", &G::setscifiLevelSelected, &G::getscifiLevelSelected,
     "ScifiLevelSelected"},
    {"TDMLevelSelected", &G::setTDMLevelSelected, &G::getTDMLevelSelected, "TDMLevelSelected"},
    {"TDMnewLevelSelected", &G::setTDMnewLevelSelected, &G::getTDMnewLevelSelected,
     "TDMnewLevelSelected"},
    {"GunPistol", &G::setGunPistol, &G::getGunPistol, "PistolGun"},
    {"GunAssault", &G::setGunAssault, &G::getGunAssault, "AssaultGun"},
    {"SelectedSkin", &G::SetSelectedSkin, &G::getSelectedSkin, "CharacterSkinSelectionIndex"},
    {"PistolLevel", &G::setPistolLevel, nullptr, "PistolLevel"},
    {"AssaultLevel", &G::setAssaultLevel, nullptr, "AssaultLevel"},
};

TEST_F(ChapterStoreTest, EveryPlainAccessorUsesItsOwnKey) {
    for (const ChapterPlainCase& c : chapterPlainCases) {
        SCOPED_TRACE(c.name);
        // The setter is judged by the raw value and the getter by a different raw value, so
        // neither can cover for a wrong key in the other.
        c.set(37);
        EXPECT_EQ(raw().getInt(c.key), 37);
        if (c.get != nullptr) {
            raw().setInt(c.key, -81);
            EXPECT_EQ(c.get(), -81);
        }
        // Clears the key for the rows that follow in the same store, so a getter reading the wrong
        // key finds 0 instead of a stale -81.
        raw().setInt(c.key, 0);
    }
}

struct ChapterIndexedCase {
    const char* name;
    void (*set)(int, int);
    int (*get)(int);
    int index;
    const char* key;
};

// Index 12 checks that a two-digit index is appended whole; its neighbour is
// "CharacterSkinSelection13".
const ChapterIndexedCase chapterIndexedCases[] = {
    {"PistolUnlock", &G::setPistolUnlock, &G::getPistolUnlock, 2, "Pistol2"},
    {"AssaultUnlock", &G::setAssaultUnlock, &G::getAssaultUnlock, 6, "Assault6"},
    {"PistolLevelUpdate", &G::SetPistolLevelUpdate, &G::GetPistolLevelUpdate, 1,
     "PistolLevelUpdate1"},
    {"AssaultLevelUpdate", &G::SetAssaultLevelUpdate, &G::GetAssaultLevelUpdate, 4,
     "AssaultLevelUpdate4"},
    {"CharacterSkinSystem", &G::setCharacterSkinSystem, &G::getCharacterSkinSystem, 12,
     "CharacterSkinSelection12"},
};

TEST_F(ChapterStoreTest, EveryIndexedAccessorAppendsTheIndexToItsPrefix) {
    for (const ChapterIndexedCase& c : chapterIndexedCases) {
        SCOPED_TRACE(c.name);
        c.set(c.index, 1);
        EXPECT_EQ(raw().getInt(c.key), 1);
        // Differs from the 1 just written, so the getter has to return what the store holds now.
        raw().setInt(c.key, 3);
        EXPECT_EQ(c.get(c.index), 3);
        // None of these neighbour keys is written by another row, so the 0 is what the store gives
        // for a missing key.
        EXPECT_EQ(c.get(c.index + 1), 0) << "a neighbour index must not share the key";
        raw().setInt(c.key, 0);
    }
}

TEST_F(ChapterStoreTest, CoinsAndExperienceAreReadAddWrite) {
    raw().setInt("Cash", 100);
    // Each call starts from the balance left by the one before: 100 + 250 = 350, then 350 - 400 =
    // -50.
    G::incrementCash(250);
    EXPECT_EQ(raw().getInt("Cash"), 350);
    G::DecrementCash(400);
    EXPECT_EQ(raw().getInt("Cash"), -50) << "no lower bound: callers check the balance";

    raw().setInt("GamePlayerLevel", 120);
    // Takes an amount to add, not a new total: 120 + 40 = 160, while passing 160 here would store
    // 280.
    G::setGamePlayerLevel(40);
    EXPECT_EQ(raw().getInt("GamePlayerLevel"), 160) << "the setter adds";
}

TEST_F(ChapterStoreTest, FirstRunAddsToStoredCoinsAndGrantsStarterWeapons) {
    // Non-zero seeds show which keys are added to and which are overwritten: coins go from 50 to
    // 350, while the chosen pistol and the assault level go back to 0.
    raw().setInt("Cash", 50);
    raw().setInt("PistolGun", 2);
    raw().setInt("AssaultLevel", 5);

    G::InitializeFirstRun();

    EXPECT_EQ(raw().getInt("Cash"), 350);
    EXPECT_EQ(raw().getInt("Pistol0"), 1);
    EXPECT_EQ(raw().getInt("Assault0"), 1);
    EXPECT_EQ(raw().getInt("PistolGun"), 0);
    EXPECT_EQ(raw().getInt("AssaultGun"), 0);
    EXPECT_EQ(raw().getInt("PistolLevel"), 0);
    EXPECT_EQ(raw().getInt("AssaultLevel"), 0);
    // This stored flag is what turns later calls into no-ops, as the next two tests show.
    EXPECT_EQ(raw().getInt("FirstTime"), 1);
    EXPECT_FLOAT_EQ(raw().getFloat("game Music"), 1.0F);
    EXPECT_FLOAT_EQ(raw().getFloat("game Sound"), 1.0F);
}

TEST_F(ChapterStoreTest, FirstRunDoesNothingOnceFirstTimeIsSet) {
    // FirstTime counts as set for each non-zero value tried here, the negative one included, not
    // just for the 1 that the setup writes.
    for (int firstTime : {1, 2, -1}) {
        SCOPED_TRACE(firstTime);
        raw().setInt("FirstTime", firstTime);
        raw().setInt("Cash", 70);
        raw().setInt("PistolGun", 2);
        G::InitializeFirstRun();
        EXPECT_EQ(raw().getInt("Cash"), 70);
        EXPECT_EQ(raw().getInt("PistolGun"), 2);
        // The key is still absent, which shows that setup wrote nothing here; a stored 0 would not
        // pass this check.
        EXPECT_FALSE(raw().hasKey("game Music"));
    }
}

TEST_F(ChapterStoreTest, FirstRunCalledTwiceAddsCoinsOnce) {
    // The store starts empty, so the sum is 0 + 300 + 5 = 305. A second grant would make it 605.
    G::InitializeFirstRun();
    G::incrementCash(5);
    G::InitializeFirstRun();
    EXPECT_EQ(raw().getInt("Cash"), 305);
}

TEST_F(ChapterStoreTest, ResetClearsTheShopButKeepsStarterWeaponsAndProgress) {
    raw().setInt("Cash", 12);
    // The seeds run to index 6, past the reset's range of 0 to 4, so the higher indices show which
    // keys it leaves alone.
    for (int i = 0; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        raw().setInt("Pistol" + n, 1);
        raw().setInt("Assault" + n, 1);
        raw().setInt("PistolLevelUpdate" + n, 3);
        raw().setInt("AssaultLevelUpdate" + n, 3);
    }
    raw().setInt("PistolGun", 2);
    raw().setInt("AssaultGun", 6);
    raw().setInt("RainLevel", 8);
    raw().setInt("GamePlayerLevel", 400);
    raw().setInt("CharacterSkinSelection1", 1);

    // Declared before the reset so that its log line is captured.
    engine::LogCapture log;
    G::resetPlayerPreff();

    EXPECT_EQ(raw().getInt("Cash"), 5000);
    // Index 0 was seeded with 1, so this shows that the starter weapons stay unlocked, not that
    // the reset writes them.
    EXPECT_EQ(raw().getInt("Pistol0"), 1);
    EXPECT_EQ(raw().getInt("Assault0"), 1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(raw().getInt("Pistol" + std::to_string(i)), 0);
        EXPECT_EQ(raw().getInt("Assault" + std::to_string(i)), 0);
    }
    // Starts at 0, not 1, because upgrades of the starter weapons are cleared too.
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(raw().getInt("PistolLevelUpdate" + std::to_string(i)), 0);
        EXPECT_EQ(raw().getInt("AssaultLevelUpdate" + std::to_string(i)), 0);
    }
    // Clearing ends at index 4, so assault rifles 5 and 6 stay unlocked and rifle 5 keeps its
    // upgrade level of 3.
    EXPECT_EQ(raw().getInt("Assault5"), 1);
    EXPECT_EQ(raw().getInt("Assault6"), 1);
    EXPECT_EQ(raw().getInt("AssaultLevelUpdate5"), 3);
    EXPECT_EQ(raw().getInt("PistolGun"), 2);
    EXPECT_EQ(raw().getInt("AssaultGun"), 6);
    EXPECT_EQ(raw().getInt("RainLevel"), 8);
    EXPECT_EQ(raw().getInt("GamePlayerLevel"), 400);
    EXPECT_EQ(raw().getInt("CharacterSkinSelection1"), 1);

    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "reset player prefab");
}

} // namespace
} // namespace vantrel
