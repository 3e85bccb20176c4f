#include "app/GameProcess.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The real program's autopilot on chapter levels from an empty data folder: the default pistol
// and rifle, the player's controls only.
class AutopilotProgram : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vantrel-autopilot-" + std::to_string(GetParam()) + "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(AutopilotProgram, WinsTheRainLevel) {
    const std::string level = std::to_string(GetParam());
    const apptest::GameRun o = apptest::runGame("--headless --data-dir '" + dir.string() +
                                                "' --autopilot --scene 'rainGame Scene' --level " + level);
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("rainGame Scene level " + level + ": won, "), std::string::npos) << o.output;
}

// Level 9 joins when its first stage stops shooting the player before he has control (docs/autopilot.md).
INSTANTIATE_TEST_SUITE_P(Sample, AutopilotProgram, testing::Values(0, 2));

TEST(AutopilotProgramErrors, ASceneThatIsNoChaptersStopsWithItsName) {
    const fs::path dir = fs::temp_directory_path() / ("vantrel-autopilot-menu-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const apptest::GameRun o =
        apptest::runGame("--headless --data-dir '" + dir.string() + "' --autopilot --scene VantrelMainMenu --level 0");
    fs::remove_all(dir);
    EXPECT_EQ(o.exitCode, 1) << o.output;
    EXPECT_NE(o.output.find("\"VantrelMainMenu\" is no chapter's scene"), std::string::npos) << o.output;
}

} // namespace
