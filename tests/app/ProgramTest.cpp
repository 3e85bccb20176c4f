#include "app/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Outcome = apptest::GameRun;
using apptest::runGame;

class Program : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vantrel-program-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};
} // namespace

TEST_F(Program, HelpPrintsUsage) {
    const Outcome o = runGame("--help");
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_NE(o.output.find("usage: vantrel"), std::string::npos);
}

TEST_F(Program, HeadlessRunsTheFirstSceneForTheFramesAsked) {
    const Outcome o = runGame("--headless --frames 30 --seed 5 --data-dir '" + dir.string() + "'");
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.sqlite3")) << "the store lives in the data folder";
}

TEST_F(Program, UnknownFlagPrintsUsageAndExitsTwo) {
    const Outcome o = runGame("--headless --sideways");
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.output.find("--sideways"), std::string::npos);
    EXPECT_NE(o.output.find("usage: vantrel"), std::string::npos);
}

TEST_F(Program, AnUnusableDataFolderEndsWithExitOne) {
    const std::filesystem::path file = dir / "not-a-folder";
    std::ofstream(file) << "x";
    const Outcome o = runGame("--headless --frames 1 --data-dir '" + (file / "inside").string() + "'");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.output.find("not-a-folder"), std::string::npos) << o.output;
}
