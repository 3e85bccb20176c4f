#include "app/GameProcess.h"
#include "platform/render/Picture.h"
#include "platform/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

int brightPixels(const engine::Picture& picture, int x0, int y0, int x1, int y1) {
    int bright = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            const int r = static_cast<int>((p >> 16) & 0xff);
            const int g = static_cast<int>((p >> 8) & 0xff);
            const int b = static_cast<int>(p & 0xff);
            bright += (r > 200 && g > 200 && b > 200) ? 1 : 0;
        }
    }
    return bright;
}

} // namespace

// The real game in a real window: ten seconds of the first chapter (600 frames of 1/60 s with
// --fixed-step, so a slow machine photographs the same moment as a fast one; --no-vsync, so a
// fast one does not wait ten seconds for them), then its screenshot. The picture is kept in the build folder (screenshots/) for people to look at.
TEST(WindowedGame, ChapterSceneDrawsTheWorldAndTheHud) {
    testing_display::VirtualDisplay display;
    if (display.missingXvfb()) {
        GTEST_SKIP() << display.problem();
    }
    ASSERT_TRUE(display.ready()) << display.problem();

    const std::filesystem::path folder = std::filesystem::path(VANTREL_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path shot = folder / "rainGame-scene.png";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vantrel-windowed-game";
    std::filesystem::remove(shot);
    std::filesystem::remove_all(data);

    const apptest::GameRun o = apptest::runGameWithSdl("--scene 'rainGame Scene' --frames 600 --fixed-step --no-vsync --width 1280 --height 720 --screenshot '" +
                              shot.string() + "' --data-dir '" + data.string() + "'");
    std::filesystem::remove_all(data);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const engine::Picture picture = engine::Picture::readPng(shot);
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            colours.insert(picture.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 200u) << "a lit, fogged scene has many shades; a blank frame has one";
    // The health read-out sits in the top-left corner: white text over the grey sky.
    EXPECT_GT(brightPixels(picture, 60, 0, 220, 70), 100) << "the HUD's health read-out is drawn";
    // The enemy counter comes up once the objective has been shown: the first stage is on.
    EXPECT_GT(brightPixels(picture, 590, 20, 690, 80), 100) << "the first stage's enemy counter is drawn";
}
