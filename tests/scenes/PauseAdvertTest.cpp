/*
 * Plays the first chapter with advertising running, and checks when adverts and the banner appear
 * and what the reward video pays. Adverts arrive after a load delay and a loading overlay, so the
 * tests run for the sum of those times, taken from the services' own settings, before looking at
 * the display. An interstitial has to be closed before the game's panels are tapped again. The
 * services are reached through shared instances, not through the scene.
 */
#include "ads/MediationSettings.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/core/Scene.h"
#include "platform/kits/adservices/VideoAdService.h"
#include "store/PrefKeys.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/ui/Button.h"
#include "scenes/RainSceneFixture.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::Vec2;
using engine::ads::AdDisplay;
using engine::ads::MediationWrapper;

constexpr Vec2 pauseButton{1840, 1010};
constexpr Vec2 resumeTap{960, 600};
constexpr Vec2 completeReward{960, 180};
constexpr Vec2 congratsOk{960, 450};

// The first chapter in play, with the advertising services started as the start-up does.
class PauseAdvert : public RainSceneFixture {
protected:
    void SetUp() override {
        RainSceneFixture::SetUp();
        playChapter0(0);
        MediationSettings::startMediation(engine, true);
        runUntilArmed();
        // Away from the enemies: the crosshair's automatic fire and its kill camera stay out of
        // what these tests look at.
        find("PlayerCamera").getComponent<engine::fps::FpCamera>()->setLook(180, 0);
    }
    static MediationWrapper& ads() { return MediationWrapper::instance(); }
    // The advert's own close button, as the player presses it.
    void closeAdvert() {
        // Looks among the persistent roots, because the advert overlay lives outside the active
        // scene. A failed ASSERT in here ends this helper only, not the test that called it.
        engine::GameObject* services = nullptr;
        for (const auto& root : engine.scenes().persistent().roots()) {
            services = root->name() == "AdServices" ? root.get() : services;
        }
        ASSERT_NE(services, nullptr);
        engine::GameObject& overlay = *services->findChild("Overlay");
        ASSERT_TRUE(overlay.findChild("Interstitial")->findChild("Close")->getComponent<engine::Button>()->click());
    }
};

TEST_F(PauseAdvert, EachOfTwoPausePressesBringsItsOwnInterstitialWhilePaused) {
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        // Requests are compared with a reading taken just before the tap, so earlier ones do not
        // matter. Shows are compared with the press number itself: 1 after the first pause, 2
        // after the second.
        const int requests = ads().interstitialRequests();
        tap(pauseButton);
        ASSERT_TRUE(manager().LevelPause->activeSelf());
        EXPECT_EQ(ads().interstitialRequests(), requests + 1);
        run(ads().settings().loadDelaySeconds + MediationWrapper::loadingOverlaySeconds + 2 * frame);
        ASSERT_EQ(ads().display(), AdDisplay::ShowingAdvert) << "real time runs while the game is held";
        EXPECT_EQ(ads().interstitialShows(), press);
        closeAdvert();
        // Lets the closed overlay go before the tap meant for the pause panel.
        runFrames(1);
        tap(resumeTap);
        ASSERT_FALSE(manager().LevelPause->activeSelf());
    }
}

TEST_F(PauseAdvert, TheCompletePanelShowsTheBannerAndItsVideoPaysAHundredWithItsDialog) {
    manager().LevelCompleteFunction();
    // The panel's own delay comes first, then the advert's load and overlay times; the two extra
    // frames allow for rounding to whole frames.
    run(ForestLevelManagerScript::completePanelDelaySeconds + ads().settings().loadDelaySeconds +
        MediationWrapper::loadingOverlaySeconds + 2 * frame);
    ASSERT_TRUE(manager().LevelComplete->activeSelf());
    ASSERT_EQ(ads().display(), AdDisplay::ShowingAdvert) << "the level's own interstitial";
    closeAdvert();
    const auto* banner = ads().banner(MediationSettings::bannerAdUnitId());
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->onScreen());
    run(2);  // the reward screen books the level's coins and counts them up
    // Read only after the level's own coins are booked, or they would be counted as part of the
    // video's reward. With 500 here, the video must leave exactly 600.
    const int cash = raw().getInt(PrefKeys::cash);

    tap(completeReward);
    auto& video = engine::ads::VideoAdService::instance();
    ASSERT_NE(video.phase(), engine::ads::VideoAdService::Phase::Idle);
    run(video.settings().loadDelaySeconds + video.settings().videoSeconds + frame);
    EXPECT_EQ(raw().getInt(PrefKeys::cash), cash + 100);
    engine::GameObject* congrats = manager().LevelComplete->findChild("CongratsDialog");
    ASSERT_NE(congrats, nullptr);
    EXPECT_TRUE(congrats->activeSelf());
    EXPECT_FALSE(banner->onScreen()) << "hidden while the dialog is open";
    tap(congratsOk);
    EXPECT_FALSE(congrats->activeSelf());
    EXPECT_TRUE(banner->onScreen());
}

} // namespace
} // namespace vantrel::testing
