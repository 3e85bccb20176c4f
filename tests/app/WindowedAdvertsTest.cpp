#include "app/WindowedRun.h"
#include "platform/render/Picture.h"
#include "platform/render/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using apptest::pixelsWhere;

// The banner's warm off-white; white text is as blue as it is red.
bool bannerPaper(int r, int g, int b) { return r > 228 && g > 228 && r - b >= 9 && r - b <= 17; }
bool advertGold(int r, int g, int b) { return r > 200 && g > 160 && g < 220 && b < 110; }
bool videoBlue(int r, int g, int b) { return r < 40 && g < 40 && b > 40 && b < 70; }

// The adverts as a player sees them: tests/scripts/advert-shots.play from a first start in a
// 1280 x 720 window; the pictures stay in the build folder (screenshots/) for people to look at.
class WindowedAdverts : public apptest::WindowTest {};

TEST_F(WindowedAdverts, TheMenusBannerAndARewardedVideoInProgress) {
    const std::filesystem::path folder = apptest::screenshotFolder();
    const apptest::GameRun o = apptest::playInWindow("advert-shots.play");
    ASSERT_EQ(o.exitCode, 0) << o.output;

    const engine::Picture menu = engine::Picture::readPng(folder / "menu-banner.png");
    ASSERT_EQ(menu.width(), 1280);
    // 800 x 90 reference pixels at the top's middle: 533 x 60 in this window.
    EXPECT_GT(pixelsWhere(menu, 380, 2, 900, 58, bannerPaper), 20000) << "the banner over the top's middle";
    EXPECT_EQ(pixelsWhere(menu, 0, 100, 1280, 720, bannerPaper), 0) << "and nowhere else";
    EXPECT_GT(pixelsWhere(menu, 430, 60, 850, 170, advertGold), 2000) << "the title still shows under it";

    const engine::Picture video = engine::Picture::readPng(folder / "rewarded-video.png");
    EXPECT_GT(pixelsWhere(video, 0, 0, 1280, 720, videoBlue), 600000) << "the video's stand-in covers the screen";
    EXPECT_GT(pixelsWhere(video, 440, 240, 840, 320, advertGold), 1500) << "its countdown";
    EXPECT_GT(pixelsWhere(video, 240, 498, 1040, 516, advertGold), 1000) << "part of the video watched";
    EXPECT_LT(pixelsWhere(video, 640, 498, 1040, 516, advertGold), 100) << "not yet half";
}

} // namespace
