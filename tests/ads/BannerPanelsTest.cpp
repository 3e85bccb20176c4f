/*
 * Exercises the banner behaviours by switching their panels on and off and looking at the
 * resulting slots in the mediation wrapper. The fixture builds one scene with a panel for each
 * behaviour, all closed, and keeps pointers to the components whose fields tests change. A test
 * sets those fields first, then opens or closes panels by name, and runs the clock when a banner
 * has to finish loading. The standard and big banners share one ad unit id and so one slot, which
 * several tests depend on.
 */
#include "ads/AdsActivatorDeActovatorScript.h"
#include "ads/AdsFixture.h"
#include "ads/BannerEnableAndDisableScript.h"
#include "ads/BannerGamePlayEnable.h"
#include "ads/BigBannerEnableAndDisableScript.h"
#include "ads/MediationSettings.h"
#include "ads/extraBigBannerWithIDLeftEnableDisable.h"
#include "ads/extraBigBannerWithIDRightEnableDisable.h"
#include "platform/core/LogCapture.h"
#include "platform/kits/adservices/MediationWrapper.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using engine::ads::AdPosition;
using engine::ads::AdSize;
using engine::ads::BannerSlot;
using engine::ads::MediationWrapper;

// Panels, each off until a test opens it, carrying one banner behaviour each.
class BannerPanels : public testing::AdsFixture {
protected:
    BannerEnableAndDisableScript* standard = nullptr;
    BigBannerEnableAndDisableScript* big = nullptr;
    extraBigBannerWithIDLeftEnableDisable* left = nullptr;
    extraBigBannerWithIDRightEnableDisable* right = nullptr;
    BannerGamePlayEnable* gameplay = nullptr;

    void SetUp() override {
        AdsFixture::SetUp();
        // Must be assigned before start(), which loads the scene and so calls it. The component
        // pointers above are null until then.
        build = [this](engine::Scene& s) {
            standard = &panel(s, "Front").addComponent<BannerEnableAndDisableScript>();
            big = &panel(s, "Shop").addComponent<BigBannerEnableAndDisableScript>();
            left = &panel(s, "Left").addComponent<extraBigBannerWithIDLeftEnableDisable>();
            left->ID = "extra-a";
            right = &panel(s, "Right").addComponent<extraBigBannerWithIDRightEnableDisable>();
            right->ID = "extra-b";
            gameplay = &panel(s, "Hud").addComponent<BannerGamePlayEnable>();
            gameplay->ID = "play";
            panel(s, "FullScreen").addComponent<AdsActivatorDeActovatorScript>();
        };
        start();
    }
    static engine::GameObject& panel(engine::Scene& s, const char* name) {
        engine::GameObject& o = s.createObject(name);
        // Switched off before the caller adds the behaviour, so a test can still set IDs and flags
        // ahead of the first opening.
        o.setActive(false);
        return o;
    }
    void open(const char* name) { object(name).setActive(true); }
    void close(const char* name) { object(name).setActive(false); }
    static MediationWrapper& ads() { return MediationWrapper::instance(); }
    // Null until a banner with this id has been requested, so tests assert on the pointer before
    // using it.
    static const BannerSlot* slot(const std::string& id) { return ads().banner(id); }
    static const BannerSlot* mainSlot() { return slot(MediationSettings::bannerAdUnitId()); }
    // One frame more than the delay, so the load is over when this returns; a delay of 2 seconds
    // would take 121 frames.
    void untilLoaded() { run(ads().settings().loadDelaySeconds + frame); }
};

TEST_F(BannerPanels, TheStandardBannerLoadsOnItsPanelAndGoesWithIt) {
    engine::LogCapture log;
    open("Front");
    ASSERT_NE(mainSlot(), nullptr);
    EXPECT_FALSE(mainSlot()->onScreen()) << "still loading";
    untilLoaded();
    EXPECT_TRUE(mainSlot()->onScreen());
    EXPECT_EQ(mainSlot()->size(), MediationSettings::bannerSize);
    EXPECT_EQ(mainSlot()->position(), AdPosition::Top);
    close("Front");
    EXPECT_FALSE(mainSlot()->onScreen());
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "hideBanner called"));
    open("Front");
    // No time has run since the reopening, so a banner that had to load again would fail here.
    EXPECT_TRUE(mainSlot()->onScreen()) << "loaded once, it only comes back";
    EXPECT_EQ(ads().banners().size(), 1u);
}

TEST_F(BannerPanels, WithShowBannerClearTheBannerIsThereOnlyWhileThePanelIsNot) {
    // Clearing the flag swaps the two events: opening now hides the banner and closing asks for
    // it.
    standard->ShowBanner = false;
    open("Front");
    EXPECT_EQ(mainSlot(), nullptr) << "hiding a banner that does not exist does nothing";
    close("Front");
    untilLoaded();
    ASSERT_NE(mainSlot(), nullptr);
    EXPECT_TRUE(mainSlot()->onScreen());
    open("Front");
    EXPECT_FALSE(mainSlot()->onScreen());
}

TEST_F(BannerPanels, ABigBannerPanelOpenedAfterTheStandardBannerShowsThatBannerAsItWasMade) {
    const AdSize bigSize = MediationSettings::bigBannerSize;
    const AdPosition bigAt = MediationSettings::BigbannerPosition;
    // Makes the big banner differ from the standard one in size and place; otherwise the checks
    // below could not tell whose settings the slot kept.
    MediationSettings::bigBannerSize = {728, 90};
    MediationSettings::BigbannerPosition = AdPosition::Bottom;
    open("Front");
    untilLoaded();
    close("Front");
    open("Shop");
    // Restored before the assertions, because a failing ASSERT leaves the test at once and these
    // static settings would stay changed for later tests.
    MediationSettings::bigBannerSize = bigSize;
    MediationSettings::BigbannerPosition = bigAt;
    ASSERT_EQ(ads().banners().size(), 1u) << "one slot for both";
    EXPECT_TRUE(mainSlot()->onScreen());
    EXPECT_EQ(mainSlot()->size(), MediationSettings::bannerSize);
    EXPECT_EQ(mainSlot()->position(), MediationSettings::bannerPosition);
}

TEST_F(BannerPanels, EachExtraPanelAsksForTheBannerOfTheOppositeCorner) {
    open("Left");
    open("Right");
    ASSERT_NE(slot("extra-a"), nullptr);
    ASSERT_NE(slot("extra-b"), nullptr);
    EXPECT_EQ(slot("extra-a")->position(), AdPosition::BottomRight);
    EXPECT_EQ(slot("extra-b")->position(), AdPosition::BottomLeft);
    EXPECT_EQ(slot("extra-a")->size(), MediationSettings::ExtraBigBannerSizeSmall);
}

TEST_F(BannerPanels, AnExtraPanelWithTheFlagClearAsksWhenItCloses) {
    left->ShowExtraBigBanner = false;
    open("Left");
    EXPECT_EQ(slot("extra-a"), nullptr);
    close("Left");
    EXPECT_NE(slot("extra-a"), nullptr);
}

TEST_F(BannerPanels, TheGameplayPanelAsksOnTheChecksItHas) {
    struct Case {
        bool enable, disable;
        int requestsOnOpen, requestsOnClose;
    };
    for (const Case c : {Case{true, false, 1, 0}, Case{false, true, 0, 1}, Case{true, true, 1, 1}, Case{false, false, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.enable << c.disable);
        gameplay->EnableCheck = c.enable;
        gameplay->DisableCheck = c.disable;
        // The counter runs on across the cases, so each one measures from its own start. With both
        // checks set, opening gives before + 1 and closing before + 2.
        const int before = ads().bannerRequests();
        open("Hud");
        EXPECT_EQ(ads().bannerRequests(), before + c.requestsOnOpen);
        close("Hud");
        EXPECT_EQ(ads().bannerRequests(), before + c.requestsOnOpen + c.requestsOnClose);
    }
    // The last case requests nothing, so the banner seen here comes from the earlier ones, and its
    // panel is closed by now.
    untilLoaded();
    ASSERT_NE(slot("play"), nullptr);
    EXPECT_EQ(slot("play")->position(), AdPosition::BottomLeft);
    EXPECT_EQ(slot("play")->size(), MediationSettings::BannerGamePlay);
    EXPECT_TRUE(slot("play")->onScreen()) << "once asked for it stays";
}

TEST_F(BannerPanels, AFullScreenPanelHidesExactlyTheSubscribedBannersAndClosingShowsThem) {
    open("Front");
    open("Hud");
    open("Left");
    untilLoaded();
    close("Front");  // the standard banner now hidden by its own panel
    // Brings the main slot back after the Front panel hid it. The big banner's panel is the
    // subscriber here, so the full-screen panel can now act on that slot.
    open("Shop");    // the shared slot, subscribed
    ASSERT_TRUE(mainSlot()->onScreen());
    ASSERT_TRUE(slot("extra-a")->onScreen());
    ASSERT_TRUE(slot("play")->onScreen());

    open("FullScreen");
    EXPECT_FALSE(mainSlot()->onScreen()) << "the shared slot, so the standard banner too";
    EXPECT_FALSE(slot("extra-a")->onScreen());
    EXPECT_TRUE(slot("play")->onScreen()) << "the gameplay banner does not take part";
    close("FullScreen");
    EXPECT_TRUE(mainSlot()->onScreen());
    EXPECT_TRUE(slot("extra-a")->onScreen());

    // Closing the Left panel ends its subscription but leaves its banner up, so the next
    // full-screen panel has nothing to hide.
    close("Shop");
    close("Left");
    open("FullScreen");
    EXPECT_TRUE(slot("extra-a")->onScreen()) << "a closed panel is no longer subscribed";
}

TEST_F(BannerPanels, WithNoSubscribedPanelOpenAFullScreenPanelChangesNothing) {
    open("Front");
    untilLoaded();
    open("FullScreen");
    EXPECT_TRUE(mainSlot()->onScreen()) << "the standard banner's panel does not subscribe";
    close("FullScreen");
    EXPECT_TRUE(mainSlot()->onScreen());
    // Counted while the Front panel is still open, so the zero shows that it never subscribed, not
    // that it left on closing.
    EXPECT_EQ(ads().subscribers().count(), 0);
}

} // namespace
} // namespace vantrel
