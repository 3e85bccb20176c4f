#include "app/GameProcess.h"
#include "platform/render/Picture.h"
#include "platform/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

template <class Test>
int pixelsWhere(const engine::Picture& picture, int x0, int y0, int x1, int y1, Test is) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            count += is(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)) ? 1 : 0;
        }
    }
    return count;
}

bool nearBlack(int r, int g, int b) { return r < 25 && g < 25 && b < 25; }
bool grass(int r, int g, int b) { return g > r + 20 && g > b + 20; }
bool canopy(int r, int g, int b) { return r > 150 && g < 120 && b < 90; }

// The "Gameplay" scene in a window, photographed by tests/scripts/sniper-views.play: the
// parachute after a skipped intro, then the scope on the first gorilla of sniper level 0.
class SniperWindowed : public ::testing::Test {
protected:
    void SetUp() override {
        if (display.missingXvfb()) {
            GTEST_SKIP() << display.problem();
        }
        ASSERT_TRUE(display.ready()) << display.problem();
    }
    testing_display::VirtualDisplay display;
};

TEST_F(SniperWindowed, TheDescentAndTheScopeOnAGorilla) {
    const std::filesystem::path folder = std::filesystem::path(VANTREL_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    std::ifstream in(std::filesystem::path(VANTREL_TEST_SCRIPTS) / "sniper-views.play");
    std::ofstream script(folder / "sniper-views.play");
    for (std::string line; std::getline(in, line);) {
        script << (line.rfind("screenshot ", 0) == 0 ? "screenshot " + (folder / line.substr(11)).string() : line) << '\n';
    }
    script.close();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vantrel-windowed-sniper";
    std::filesystem::remove_all(data);
    const apptest::GameRun o = apptest::runGameWithSdl("--scene Gameplay --seed 7 --fixed-step --no-vsync --width 1280 --height 720 --script '" +
                                                       (folder / "sniper-views.play").string() + "' --data-dir '" + data.string() + "'");
    std::filesystem::remove_all(data);
    ASSERT_EQ(o.exitCode, 0) << o.output;

    const engine::Picture descent = engine::Picture::readPng(folder / "sniper-parachute.png");
    ASSERT_EQ(descent.width(), 1280);
    EXPECT_GT(pixelsWhere(descent, 500, 240, 780, 340, canopy), 3000) << "the canopy ahead of the camera";
    EXPECT_GT(pixelsWhere(descent, 0, 450, 1280, 720, grass), 100000) << "the ground below";

    const engine::Picture scope = engine::Picture::readPng(folder / "sniper-scope.png");
    EXPECT_GT(pixelsWhere(scope, 0, 0, 370, 720, nearBlack), 250000) << "the scope's left bar";
    EXPECT_GT(pixelsWhere(scope, 900, 0, 1280, 720, nearBlack), 250000) << "and its right bar";
    EXPECT_GT(pixelsWhere(scope, 400, 380, 880, 600, grass), 50000) << "the field through the sight";
    EXPECT_GT(pixelsWhere(scope, 610, 340, 670, 395, nearBlack), 400) << "a gorilla on the crosshair";
}

} // namespace
