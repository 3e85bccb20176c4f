/*
 * Runs the whole game headless on a private copy of the content folder and judges it only by its
 * exit code and what it printed. SetUp makes the copy, a test breaks one field with breakField,
 * runGame starts the program with its data and content folders pointing into that copy, and
 * TearDown deletes everything. The field has to be broken before the game is started. One test
 * breaks nothing, as the control for the others.
 */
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

    // Clears what a run killed before its TearDown may have left, because fs::copy reports an
    // error for a file that already exists. Making dir/data also makes dir itself, which the copy
    // into dir/content needs as its parent.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // Folders too: the characters' files live in content/anim.
        fs::copy(engine::ContentFolder::path(), dir / "content", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The pointer is in JSON pointer form, with slashes and list indices. Indexing with it creates
    // a missing object member instead of failing, so a misspelt pointer adds a field and leaves
    // the intended one whole.
    void breakField(const char* pointer, const nlohmann::json& value, const char* fileName = "rainGame.json") {
        const fs::path file = dir / "content" / fileName;
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        doc[nlohmann::json::json_pointer(pointer)] = value;
        // The temporary stream is flushed and closed at the end of this statement, so the game
        // started next reads the complete file.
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

// The error writes the path its own way: /levels/0/stages/1 in the pointer becomes
// levels[0].stages[1] in the output. The quotes round nowhere are part of the search, so the value
// must be printed as JSON text.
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
    // File and field are searched as one string, so they must stand side by side in the message.
    EXPECT_NE(output.find("scenes.json: scenes[1].kind"), std::string::npos) << output;
    EXPECT_NE(output.find("\"cutscene\""), std::string::npos) << output;
}

TEST_F(BrokenContentStartup, ABrokenAdvertSettingStopsItToo) {
    breakField("/simulation/videoSeconds", "long", "deployment.json");
    const auto [code, output] = runGame();
    EXPECT_EQ(code, 1) << output;
    EXPECT_NE(output.find("deployment.json: simulation.videoSeconds"), std::string::npos) << output;
    EXPECT_NE(output.find("\"long\""), std::string::npos) << output;
}

// Switched off by the deployment, no advert is drawn and a rewarded video pays at once: the
// menu's reward button works the same without one.
TEST_F(BrokenContentStartup, AdvertsSwitchedOffPayARewardedVideoAtOnce) {
    breakField("/simulation/advertsOn", false, "deployment.json");
    // The script lies in the test's own folder, so TearDown removes it too.
    const fs::path script = dir / "reward.play";
    std::ofstream(script) << "waitfor Canvas/MenuFront/RewardButton 2\n"
                             "press Canvas/MenuFront/RewardButton\n"
                             "wait 0.1\n"
                             "expect-text Canvas/MenuFront/Coins 500\n";
    // The fixture's runGame() takes no scene or script, so the command line is built here. The
    // data folder is new, so the menu's first run grants 300 coins and the 500 the script expects
    // includes 200 from the video.
    const apptest::GameRun run = apptest::runGame("--headless --scene VantrelMainMenu --data-dir '" +
                                                      (dir / "data").string() + "' --script '" + script.string() + "'",
                                                  "VANTREL_CONTENT_DIR='" + (dir / "content").string() + "'");
    // The script's expectation reaches the test through the exit code alone.
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Without this control, an exit code of 1 in the other tests could come from the copying or the
// command line.
TEST_F(BrokenContentStartup, TheShippedContentStartsTheGame) {
    const auto [code, output] = runGame();
    EXPECT_EQ(code, 0) << output;
}

} // namespace
