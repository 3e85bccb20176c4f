#include "app/GameProcess.h"
#include "platform/prefs/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path levelScripts = VANTREL_TEST_SCRIPTS;

// The real program, headless, playing the second mode's "Gameplay" scene from an empty data
// folder: the store's zeros are what the mode's menu leaves on a first run (sniper levels,
// level 0, rifle 0).
class SniperPlayScript : public testing::Test {
protected:
    void SetUp() override {
        // One folder a test: ctest runs them side by side.
        dir = std::filesystem::temp_directory_path() /
              (std::string("vantrel-sniper-script-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    int stored(std::string_view key) const {
        const auto store = engine::SettingsStore::openFile(dir / "settings.sqlite3");
        return store->getInt(key);
    }
    std::filesystem::path dir;
};

TEST_F(SniperPlayScript, SniperLevelZeroIsWonAndPaysItsCoinsAndOpensLevelOne) {
    const apptest::GameRun o = apptest::runGame("--headless --seed 7 --scene Gameplay --data-dir '" + dir.string() +
                                                "' --script '" + (levelScripts / "sniper-level-0.play").string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    EXPECT_EQ(stored("Cash"), 100) << "level 0's reward on an empty balance";
    EXPECT_EQ(stored("SniperLevel"), 1);
    EXPECT_EQ(stored("AssaultLevel"), 0);
}

// Through the mode's menu: its first start drops into sniper level 0, pause and HOME come back
// (the intro's scaled waits in the next "Gameplay" show the time scale was restored), and assault
// level 0 is won by turning to the HUD's markers and arrows with the trigger held.
TEST_F(SniperPlayScript, AssaultLevelZeroIsWonThroughTheMenuAndPaysItsCoinsAndOpensLevelOne) {
    const apptest::GameRun o = apptest::runGame("--headless --seed 7 --scene SniperMenu --data-dir '" + dir.string() +
                                                "' --script '" + (levelScripts / "assault-level-0.play").string() + "'");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    EXPECT_EQ(stored("Cash"), 300 + 120) << "the first start's 300 and assault level 0's reward";
    EXPECT_EQ(stored("AssaultLevel"), 1);
    EXPECT_EQ(stored("SniperLevel"), 0) << "sniper level 0 was left, not won";
    EXPECT_EQ(stored("AssaultLevelSelected"), 0);
}

} // namespace
