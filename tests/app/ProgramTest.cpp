#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr together
};

Outcome runGame(const std::string& arguments) {
    const std::string command = std::string("'") + VANTREL_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome out{-1, {}};
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out.output += buffer.data();
    }
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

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
