/*
 * Follows an interstitial through the mediation wrapper from request to close, one frame at a
 * time. A request starts a load, a show uses that request up and waits for the load, a loading
 * overlay then stands for one second, and the advert stays until it is closed. The fixture stops
 * scaled time and sets the load delay to two seconds, so a full run reaches the advert after three
 * real seconds. The wrapper is a shared instance and is reset around each test, since its counters
 * and slots would otherwise carry over.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/kits/adservices/MediationWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::ads::AdDisplay;
using engine::ads::InterstitialSlot;
using engine::ads::MediationWrapper;

constexpr const char* unit = "unit-inter";

// An engine paused at time scale 0 (as a chapter scene's pause panel holds it) with the wrapper
// attached; every wait of the wrapper must run on real time regardless.
class MediationWrapperTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    engine::Engine engine;

    void SetUp() override {
        MediationWrapper::resetForTests();
        engine.scenes().addScene("one", [](engine::Scene& s) { s.createObject("Level"); });
        engine.scenes().addScene("two", [](engine::Scene& s) { s.createObject("Menu"); });
        engine.scenes().loadScene("one");
        engine.step(frame);
        engine.time().setTimeScale(0.0f);
        ads().attach(engine);
        ads().settings().loadDelaySeconds = 2.0f;
    }
    void TearDown() override { MediationWrapper::resetForTests(); }

    static MediationWrapper& ads() { return MediationWrapper::instance(); }
    // Each step passes one frame of real time although the time scale is 0. The count is rounded
    // to the nearest frame, so 0.3 s is 18 steps even if the division falls slightly short.
    void runReal(float seconds) {
        for (long i = 0; i < std::lround(seconds / frame); ++i) {
            engine.step(frame);
        }
    }
    // The request has to come first, because a show without a pending request is dropped.
    void requestAndShow() {
        ads().requestInterstitial(unit);
        ads().showInterstitial(unit);
    }
};

TEST_F(MediationWrapperTest, AShownRequestLoadsThenShowsAfterTheOverlayWhilePaused) {
    requestAndShow();
    // The load takes 120 frames and the overlay 60. The checks stand at frames 119, 120, 179 and
    // 180, so a change that is one frame early or late fails.
    runReal(2.0f - frame);
    EXPECT_EQ(ads().display(), AdDisplay::None);
    runReal(frame);
    EXPECT_EQ(ads().display(), AdDisplay::LoadingOverlay);
    EXPECT_EQ(ads().displayedUnit(), unit);
    runReal(1.0f - frame);
    EXPECT_EQ(ads().display(), AdDisplay::LoadingOverlay);
    runReal(frame);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
    EXPECT_EQ(ads().interstitialShows(), 1);

    ads().close();
    EXPECT_EQ(ads().display(), AdDisplay::None);
    // Five seconds is longer than a whole load and overlay, so a show left over after close()
    // would have raised the count.
    runReal(5.0f);
    EXPECT_EQ(ads().interstitialShows(), 1);
}

TEST_F(MediationWrapperTest, AShowWaitingForItsLoadLooksEveryTenthOfASecond) {
    // The load takes 15 frames and the waiting show looks every 6. The looks at frames 6 and 12
    // find nothing and the one at 18 succeeds, so at frame 17 the slot is loaded while the display
    // is still None.
    ads().settings().loadDelaySeconds = 0.25f;
    requestAndShow();
    // Loaded at 0.25 s, noticed at the check of 0.3 s.
    runReal(0.3f - frame);
    EXPECT_EQ(ads().display(), AdDisplay::None);
    EXPECT_TRUE(ads().interstitial(unit)->loaded());
    runReal(frame);
    EXPECT_EQ(ads().display(), AdDisplay::LoadingOverlay);
    runReal(1.0f);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
}

TEST_F(MediationWrapperTest, AnAlreadyLoadedAdvertGoesStraightToTheOverlay) {
    ads().requestInterstitial(unit);
    runReal(3.0f);
    ASSERT_EQ(ads().display(), AdDisplay::None);
    // The display is read with no frame in between: when the advert is ready, the overlay must
    // start inside the call and not wait for the next tenth-of-a-second look.
    ads().showInterstitial(unit);
    EXPECT_EQ(ads().display(), AdDisplay::LoadingOverlay);
    runReal(1.0f);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
    EXPECT_EQ(ads().interstitialLoads(), 1);
}

TEST_F(MediationWrapperTest, ARequestWhileOneIsPendingIsIgnored) {
    ads().requestInterstitial(unit);
    // The second request falls 1.5 s into the 2 s load. If it restarted the load, that would end
    // at 3.5 s and the check at 2 s would fail.
    runReal(1.5f);
    ads().requestInterstitial(unit);
    EXPECT_EQ(ads().interstitialRequests(), 1);
    // The first load was not restarted: it is done at 2 s.
    runReal(0.5f);
    EXPECT_TRUE(ads().interstitial(unit)->loaded());
    EXPECT_EQ(ads().interstitialLoads(), 1);
}

TEST_F(MediationWrapperTest, AShowWithoutARequestDoesNothing) {
    // This show comes too early and is not remembered. After the later request, the first show
    // uses it up and the second finds nothing, so one advert is shown in all.
    ads().showInterstitial(unit);
    ads().requestInterstitial(unit);
    ads().showInterstitial(unit);
    ads().showInterstitial(unit);  // the request is used up
    runReal(3.0f);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
    ads().close();
    ads().showInterstitial(unit);
    runReal(4.0f);
    EXPECT_EQ(ads().display(), AdDisplay::None);
    EXPECT_EQ(ads().interstitialShows(), 1);
}

TEST_F(MediationWrapperTest, AFailedLoadIsLoggedShowsNothingAndTheNextRequestLoadsAgain) {
    ads().settings().loadsFail = true;
    engine::LogCapture log;
    requestAndShow();
    runReal(5.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"unit-inter\" failed to load"));
    EXPECT_EQ(ads().display(), AdDisplay::None);
    EXPECT_EQ(ads().interstitial(unit)->state(), InterstitialSlot::State::Failed);
    EXPECT_FALSE(ads().interstitial(unit)->requestPending());

    ads().settings().loadsFail = false;
    requestAndShow();
    runReal(3.0f);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
    // The failed attempt counts as a load too, so the total is two. A failed slot must accept a
    // new request without being reset.
    EXPECT_EQ(ads().interstitialLoads(), 2);
}

TEST_F(MediationWrapperTest, EachOfTwoRequestAndShowsShowsAnAdvert) {
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        requestAndShow();
        runReal(3.0f);
        EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
        ads().close();
        EXPECT_EQ(ads().interstitialRequests(), press);
        EXPECT_EQ(ads().interstitialShows(), press);
    }
}

TEST_F(MediationWrapperTest, AnAdvertReadyWhileAnotherIsOnScreenWaitsForItsClose) {
    requestAndShow();
    runReal(3.0f);
    ASSERT_EQ(ads().display(), AdDisplay::ShowingAdvert);
    ads().requestInterstitial("other");
    ads().showInterstitial("other");
    // The other advert needs only 2 s to load, so it is ready well before this ends. Its show
    // keeps waiting, and after the close one look interval of 0.1 s is enough for it to take the
    // screen.
    runReal(5.0f);
    EXPECT_EQ(ads().displayedUnit(), unit);
    ads().close();
    runReal(0.1f);
    EXPECT_EQ(ads().display(), AdDisplay::LoadingOverlay);
    EXPECT_EQ(ads().displayedUnit(), "other");
}

TEST_F(MediationWrapperTest, TheWrapperKeepsRunningAcrossSceneLoads) {
    requestAndShow();
    // The scene changes while the load is still running, so the wait may not belong to anything
    // that goes away with the first scene.
    engine.scenes().loadScene("two");
    runReal(3.0f);
    EXPECT_EQ(ads().display(), AdDisplay::ShowingAdvert);
}

TEST_F(MediationWrapperTest, AttachingTwiceDoesNotRunTheClockTwice) {
    ads().attach(engine);
    requestAndShow();
    // If the second attach made the clock run twice, one real second would count as two and the
    // load would already be done.
    runReal(1.0f);
    EXPECT_EQ(ads().display(), AdDisplay::None);
    EXPECT_FALSE(ads().interstitial(unit)->loaded());
}

TEST_F(MediationWrapperTest, StartsOnceAndKeepsTheLatestConsent) {
    engine::LogCapture log;
    EXPECT_FALSE(ads().started());
    ads().start(true);
    // The second start changes nothing but the consent, which becomes false; its debug line shows
    // that the repeat was noticed.
    ads().start(false);
    EXPECT_TRUE(ads().started());
    EXPECT_FALSE(ads().consent());
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "already started"));
}

TEST_F(MediationWrapperTest, ARequestWithoutAnIdIsRefused) {
    engine::LogCapture log;
    ads().requestInterstitial("");
    ads().showInterstitial("");
    // The empty id is turned away before it is counted, so the request counter stays at 0.
    EXPECT_EQ(ads().interstitialRequests(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "without an ad-unit id"));
}

} // namespace
