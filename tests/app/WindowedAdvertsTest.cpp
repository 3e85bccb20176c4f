#include "app/GameProcess.h"
#include "platform/render/Picture.h"
#include "platform/render/VirtualDisplay.h"

#include <gtest/gtest.h>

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

// The banner's warm off-white; white text is as blue as it is red.
bool bannerPaper(int r, int g, int b) { return r > 228 && g > 228 && r - b >= 9 && r - b <= 17; }
bool accentGold(int r, int g, int b) { return r > 200 && g > 160 && g < 220 && b < 110; }
bool videoBlue(int r, int g, int b) { return r < 40 && g < 40 && b > 40 && b < 70; }

// The adverts as a player sees them: tests/scripts/advert-shots.play from a first start in a
// 1280 x 720 window; the pictures stay in the build folder (screenshots/) for people to look at.
TEST(WindowedAdverts, TheMenusBannerAndARewardedVideoInProgress) {
    testing_display::VirtualDisplay display;
    if (display.missingXvfb()) {
        GTEST_SKIP() << display.problem();
    }
    ASSERT_TRUE(display.ready()) << display.problem();
    const std::filesystem::path folder = std::filesystem::path(VANTREL_BINARY).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    std::ifstream in(std::filesystem::path(VANTREL_TEST_SCRIPTS) / "advert-shots.play");
    std::ofstream script(folder / "advert-shots.play");
    for (std::string line; std::getline(in, line);) {
        script << (line.rfind("screenshot ", 0) == 0 ? "screenshot " + (folder / line.substr(11)).string() : line) << '\n';
    }
    script.close();
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "vantrel-windowed-adverts";
    std::filesystem::remove_all(data);
    const apptest::GameRun o = apptest::runGameWithSdl("--fixed-step --no-vsync --width 1280 --height 720 --script '" +
                                                       (folder / "advert-shots.play").string() + "' --data-dir '" +
                                                       data.string() + "'");
    std::filesystem::remove_all(data);
    ASSERT_EQ(o.exitCode, 0) << o.output;

    const engine::Picture menu = engine::Picture::readPng(folder / "menu-banner.png");
    ASSERT_EQ(menu.width(), 1280);
    // 800 x 90 reference pixels at the top's middle: 533 x 60 in this window.
    EXPECT_GT(pixelsWhere(menu, 380, 2, 900, 58, bannerPaper), 20000) << "the banner over the top's middle";
    EXPECT_EQ(pixelsWhere(menu, 0, 100, 1280, 720, bannerPaper), 0) << "and nowhere else";
    EXPECT_GT(pixelsWhere(menu, 430, 60, 850, 170, accentGold), 2000) << "the title still shows under it";

    const engine::Picture video = engine::Picture::readPng(folder / "rewarded-video.png");
    EXPECT_GT(pixelsWhere(video, 0, 0, 1280, 720, videoBlue), 600000) << "the video's stand-in covers the screen";
    EXPECT_GT(pixelsWhere(video, 440, 240, 840, 320, accentGold), 1500) << "its countdown";
    EXPECT_GT(pixelsWhere(video, 240, 498, 1040, 516, accentGold), 1000) << "part of the video watched";
    EXPECT_LT(pixelsWhere(video, 640, 498, 1040, 516, accentGold), 100) << "not yet half";
}

} // namespace
