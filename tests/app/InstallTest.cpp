// `cmake --install` gives a game that runs from wherever its tree is moved, on the content
// installed beside it rather than the source folder it was built from.
#include "app/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        const std::string install = std::string("'") + VANTREL_CMAKE + "' --install '" + VANTREL_BUILD_DIR +
                                    "' --prefix '" + (root / "staged").string() + "' > /dev/null";
        ASSERT_EQ(std::system(install.c_str()), 0) << install;
        fs::rename(root / "staged", moved);
    }
    void TearDown() override { fs::remove_all(root); }

    apptest::GameRun run(const std::string& arguments) {
        return apptest::runBinary((moved / "bin" / "vantrel").string(),
                                  arguments + " --data-dir '" + (root / "saves").string() + "'",
                                  "env -u VANTREL_CONTENT_DIR");
    }

    fs::path root = fs::temp_directory_path() / ("vantrel-install-" + std::to_string(getpid()));
    fs::path moved = root / "elsewhere";
};

TEST_F(InstalledGame, RunsOnTheContentAndFontBesideIt) {
    const apptest::GameRun o = run("--headless --frames 5 --verbose");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("content from " + (moved / "share/vantrel/data").string()), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("font " + (moved / "share/vantrel/fonts/DejaVuSans.ttf").string()), std::string::npos)
        << o.output;

    // Its own copy is what it reads: a broken one is reported by its installed path.
    std::ofstream(moved / "share/vantrel/data/mainMenu.json") << "{";
    const apptest::GameRun broken = run("--headless --frames 5");
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find((moved / "share/vantrel/data/mainMenu.json").string()), std::string::npos)
        << broken.output;
}

} // namespace
