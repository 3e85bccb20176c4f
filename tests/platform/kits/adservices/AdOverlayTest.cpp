/*
 * Drives the advert services through a running engine and checks what their overlay draws. The
 * fixture steps the engine at 60 frames a second, starts the mediation wrapper without consent and
 * finds the overlay on the first persistent root. The tests then request, show and close adverts
 * and read the drawn widgets back by name. The services are shared instances, so the wrapper is
 * reset before and after a fixture test. Waits are built from the services' own delay settings
 * plus or minus a frame, which puts the checks just before or just after a change.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/CanvasSpace.h"
#include "platform/kits/adservices/AdOverlay.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/BannerLayout.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using engine::Rect;
using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::AudienceNetwork;
using engine::ads::BannerLayout;
using engine::ads::MediationWrapper;
using engine::ads::VideoAdService;
using engine::ads::VideoResult;

TEST(BannerLayout, ABannerSitsInItsCornerOrEdgeAtTwicesItsSize) {
    struct Case {
        AdPosition position;
        Rect area;
    };
    // The expected areas follow from a 1920 x 1080 canvas measured from the bottom left. The 400 x
    // 45 banner doubles to 800 x 90, so Top has x = (1920 - 800) / 2 = 560 and y = 1080 - 90 =
    // 990, the right-hand corners have x = 1920 - 800 = 1120, and Center has y = (1080 - 90) / 2 =
    // 495.
    const AdSize size{400, 45};
    for (const Case& c : {Case{AdPosition::Top, {560, 990, 800, 90}}, Case{AdPosition::Bottom, {560, 0, 800, 90}},
                          Case{AdPosition::TopLeft, {0, 990, 800, 90}}, Case{AdPosition::TopRight, {1120, 990, 800, 90}},
                          Case{AdPosition::BottomLeft, {0, 0, 800, 90}}, Case{AdPosition::BottomRight, {1120, 0, 800, 90}},
                          Case{AdPosition::Center, {560, 495, 800, 90}}}) {
        EXPECT_EQ(BannerLayout::areaOf(size, c.position), c.area) << static_cast<int>(c.position);
    }
    // Here y counts downwards from the top edge, and position and size are both doubled: x = 2 *
    // 300 = 600, height = 2 * 50 = 100 and y = 1080 - 0 - 100 = 980.
    EXPECT_EQ(BannerLayout::areaFromTopLeft(300, 0, 320, 50), (Rect{600, 980, 640, 100})) << "measured from the top";
}

// The services in an engine, drawn by their overlay, on a fixed 1/60 s clock.
class AdOverlayTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    engine::Engine engine;
    engine::ads::AdOverlay* overlay = nullptr;

    void SetUp() override {
        MediationWrapper::resetForTests();
        engine.scenes().addScene("empty", [](engine::Scene&) {});
        engine.scenes().loadScene("empty");
        engine.step(frame);
        ads().attach(engine);
        ads().start(false);
        engine.step(frame);
        // Takes the first persistent root as the overlay's owner, so nothing else may be made
        // persistent ahead of it during setup; sheet() below relies on the same order.
        overlay = engine.scenes().persistent().roots().front()->getComponent<engine::ads::AdOverlay>();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override { MediationWrapper::resetForTests(); }
    static MediationWrapper& ads() { return MediationWrapper::instance(); }
    void run(float seconds) {
        // Rounds to the nearest whole frame, because the float division can land just under an
        // integer and truncation would then lose a step.
        for (long i = 0; i < std::lround(seconds / frame); ++i) {
            engine.step(frame);
        }
    }
    // Dereferences both lookups, so the name must exist. Tests also use it to see that a sheet is
    // switched off, which needs the lookup to find inactive children.
    engine::GameObject& sheet(const char* name) {
        return *engine.scenes().persistent().roots().front()->findChild("Overlay")->findChild(name);
    }
    static std::string line(const engine::GameObject& o) { return o.findChild("Line")->getComponent<engine::Text>()->text; }
    // Works out the rectangle from the placed object and its image size, so it can be compared
    // with BannerLayout's answer in the same canvas units.
    static Rect areaOf(const engine::GameObject& o) {
        return engine::CanvasSpace::areaOf(o, o.getComponent<engine::Image>()->size);
    }
};

TEST_F(AdOverlayTest, EachLoadedBannerIsDrawnWhereItsNetworkPutsItAndSaysItIsNotPersonalised) {
    ads().requestBanner("top", {400, 45}, AdPosition::Top);
    ads().requestBanner("corner", {400, 45}, AdPosition::BottomRight);
    // Stops one frame before the load is due; the two frames run afterwards end one frame past it,
    // so rounding in the clock cannot decide the result.
    run(ads().settings().loadDelaySeconds - frame);
    EXPECT_EQ(overlay->bannerWidget("Banner top"), nullptr) << "nothing while loading";
    run(2 * frame);
    engine::GameObject* top = overlay->bannerWidget("Banner top");
    engine::GameObject* corner = overlay->bannerWidget("Banner corner");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(top->activeInHierarchy());
    EXPECT_EQ(areaOf(*top), BannerLayout::areaOf({400, 45}, AdPosition::Top));
    EXPECT_EQ(areaOf(*corner), BannerLayout::areaOf({400, 45}, AdPosition::BottomRight));
    EXPECT_EQ(line(*top), "AD  top  non-personalised advert");
    ads().hideBanner("top");
    run(frame);
    EXPECT_FALSE(top->activeInHierarchy());
    EXPECT_TRUE(corner->activeInHierarchy());
    // The wrapper was already started without consent in SetUp. Starting it again changes the
    // consent, and the banner, shown again without a new request, must carry the new wording.
    ads().start(true);
    ads().showBanner("top");
    run(frame);
    EXPECT_EQ(line(*top), "AD  top  personalised advert") << "the consent as it is now";
}

TEST_F(AdOverlayTest, TheSecondNetworksBannerIsDrawnFromTheTopLeftCorner) {
    AudienceNetwork& network = AudienceNetwork::instance();
    const int view = network.createBanner("place", 50);
    // Nothing is drawn by loading alone: the first callback asks for the banner to be shown at
    // (300, 0) once it is loaded. The view number is captured by value because the callback runs
    // frames later.
    network.loadBanner(view, {[&network, view] { network.showBanner(view, 300, 0); }, {}, {}, {}});
    run(network.settings().loadDelaySeconds + frame);
    engine::GameObject* widget = overlay->bannerWidget("AudienceBanner " + std::to_string(view));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(areaOf(*widget), BannerLayout::areaFromTopLeft(300, 0, AudienceNetwork::bannerWidth, 50));
    // The widget is read again after the banner is disposed of, so the overlay must hide the
    // object here and not destroy it.
    network.disposeBanner(view);
    run(frame);
    EXPECT_FALSE(widget->activeInHierarchy());
}

TEST_F(AdOverlayTest, AnInterstitialShowsItsLoadingScreenThenItselfUntilItsCloseButtonIsPressed) {
    // With scaled time stopped, the load and the loading screen can only finish if their waits use
    // real time.
    engine.time().setTimeScale(0);
    ads().requestInterstitial("inter");
    ads().showInterstitial("inter");
    run(ads().settings().loadDelaySeconds + frame);
    EXPECT_TRUE(sheet("LoadingAdvert").activeSelf());
    run(MediationWrapper::loadingOverlaySeconds);
    EXPECT_FALSE(sheet("LoadingAdvert").activeSelf());
    ASSERT_TRUE(sheet("Interstitial").activeSelf());
    EXPECT_EQ(line(sheet("Interstitial")), "inter  non-personalised advert");
    // The click goes through the drawn button, so this covers the path from the overlay back to
    // the wrapper; the frame after it lets the sheet follow the wrapper's state.
    ASSERT_TRUE(sheet("Interstitial").findChild("Close")->getComponent<engine::Button>()->click());
    run(frame);
    EXPECT_EQ(ads().display(), engine::ads::AdDisplay::None);
    EXPECT_FALSE(sheet("Interstitial").activeSelf());
}

TEST_F(AdOverlayTest, TheVideoCountsDownOnRealTimeAndItsCloseButtonSkipsIt) {
    VideoAdService& video = VideoAdService::instance();
    video.initialize("game", false, true);
    std::optional<VideoResult> result;
    engine.time().setTimeScale(0);
    video.show("rewarded", [&result](VideoResult r) { result = r; });
    run(frame);
    engine::GameObject& stand = sheet("RewardedVideo");
    ASSERT_TRUE(stand.activeSelf());
    const auto countdown = [&stand] { return stand.findChild("Countdown")->getComponent<engine::Text>()->text; };
    EXPECT_EQ(countdown(), "Loading video...");
    run(video.settings().loadDelaySeconds);
    EXPECT_EQ(countdown(), "Reward in 15 s");
    // The video lasts 15 s. After 4.5 s there are 10.5 s left, shown rounded up as 11, and the
    // progress bar stands at 4.5 / 15 = 0.3. The tolerance of 0.01 easily covers a frame more or
    // less.
    run(4.5f);
    EXPECT_EQ(countdown(), "Reward in 11 s");
    EXPECT_NEAR(stand.findChild("Progress")->getComponent<engine::Image>()->fillAmount, 0.3f, 0.01f);
    // The wrapper has no consent in this fixture, yet this advert says personalised: the video's
    // label does not follow the wrapper's consent.
    EXPECT_EQ(line(stand), "rewarded  personalised advert");
    ASSERT_TRUE(stand.findChild("Close")->getComponent<engine::Button>()->click());
    // The result must arrive inside the click itself, before another frame runs; the sheet goes
    // away on the next frame.
    EXPECT_EQ(result, VideoResult::Skipped);
    run(frame);
    EXPECT_FALSE(stand.activeSelf());
}

TEST_F(AdOverlayTest, SwitchedOffNothingIsEverDrawn) {
    // The three services have separate switches, so all three are turned off before anything is
    // asked of them.
    ads().settings().advertsOn = false;
    AudienceNetwork::instance().settings().advertsOn = false;
    VideoAdService& video = VideoAdService::instance();
    video.settings().advertsOn = false;
    video.initialize("game", false, true);
    ads().requestBanner("top", {400, 45}, AdPosition::Top);
    ads().requestInterstitial("inter");
    ads().showInterstitial("inter");
    std::optional<VideoResult> result;
    video.show("rewarded", [&result](VideoResult r) { result = r; });
    // A caller waiting for a reward must not be left hanging when adverts are off, so the callback
    // reports a finished video from inside show().
    EXPECT_EQ(result, VideoResult::Finished) << "at once";
    run(10);
    EXPECT_EQ(overlay->bannerWidget("Banner top"), nullptr);
    EXPECT_EQ(ads().display(), engine::ads::AdDisplay::None);
    EXPECT_EQ(ads().interstitialShows(), 0);
    EXPECT_FALSE(ads().interstitial("inter")->requestPending()) << "the show has run its course";
    EXPECT_FALSE(sheet("RewardedVideo").activeSelf());
}

TEST_F(AdOverlayTest, AVideoIsRefusedBeforeTheServiceStartsAndWhileAnotherPlays) {
    VideoAdService& video = VideoAdService::instance();
    std::vector<VideoResult> results;
    const auto record = [&results](VideoResult r) { results.push_back(r); };
    // Of these three shows the first comes before initialize and fails, the second is accepted,
    // and the third fails because the second is under way. Both refusals are reported without a
    // frame being run, which is why the list already holds two entries below.
    video.show("rewarded", record);
    video.initialize("game", false, false);
    video.show("rewarded", record);
    video.show("rewarded", record);
    EXPECT_EQ(results, (std::vector<VideoResult>{VideoResult::Failed, VideoResult::Failed}));
    run(video.settings().loadDelaySeconds + video.settings().videoSeconds + frame);
    EXPECT_EQ(results.back(), VideoResult::Finished) << "the one under way went on";
    // A failing load is reported only after the load delay. The last entry is Finished at this
    // point, so finding Failed there afterwards proves that a new result came in.
    video.settings().loadsFail = true;
    video.show("rewarded", record);
    run(video.settings().loadDelaySeconds + frame);
    EXPECT_EQ(results.back(), VideoResult::Failed);
}

} // namespace
