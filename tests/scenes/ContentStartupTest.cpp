#include "app/GameProcess.h"
#include "platform/app/ContentFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program started on a copy of the content folder in which one field is broken.
class BrokenContentStartup : public testing::Test {
protected:
    // One folder per test: ctest may run them side by side.
    fs::path dir = fs::temp_directory_path() /
                   ("vantrel-content-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // Folders too: the characters' files live in content/anim.
        fs::copy(engine::ContentFolder::path(), dir / "content", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    void breakField(const char* pointer, const nlohmann::json& value, const char* fileName = "rainGame.json") {
        const fs::path file = dir / "content" / fileName;
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        doc[nlohmann::json::json_pointer(pointer)] = value;
        std::ofstream(file) << doc.dump(2);
    }

    // Exit code and everything printed.
    std::pair<int, std::string> runGame() {
        const apptest::GameRun run =
            apptest::runGame("--headless --frames 5 --data-dir '" + (dir / "data").string() + "'",
                             "VANTREL_CONTENT_DIR='" + (dir / "content").string() + "'");
        return {run.exitCode, run.output};
    }
};

TEST_F(BrokenContentStartup, StopsWithTheFileTheFieldAndTheValue) {
    breakField("/levels/0/stages/1/enemySlots/0/waypoints", "nowhere");
    const auto [code, output] = runGame();
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("rainGame.json"), std::string::npos) << output;
    EXPECT_NE(output.find("levels[0].stages[1].enemySlots[0].waypoints"), std::string::npos) << output;
    EXPECT_NE(output.find("\"nowhere\""), std::string::npos) << output;
}

TEST_F(BrokenContentStartup, AnUnknownKindInTheBuildListStopsItToo) {
    breakField("/scenes/1/kind", "cutscene", "scenes.json");
    const auto [code, output] = runGame();
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("scenes.json: scenes[1].kind"), std::string::npos) << output;
    EXPECT_NE(output.find("\"cutscene\""), std::string::npos) << output;
}

TEST_F(BrokenContentStartup, TheShippedContentStartsTheGame) {
    const auto [code, output] = runGame();
    EXPECT_EQ(code, 0) << output;
}

} // namespace
