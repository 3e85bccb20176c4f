/*
 * Runs the real menu with mediation and video adverts started, then moves time forward by frames
 * to see banners appear, rewards get paid and a consent change take effect. SetUp loads the menu,
 * starts the services and closes the menu's interstitial, in that order, so each test begins with
 * the front uncovered. Cash is 300 at that point, and a video watched to its end adds 200.
 */
#include "ads/MediationSettings.h"
#include "frontend/FrontEndFixture.h"
#include "platform/core/Scene.h"
#include "platform/kits/adservices/AudienceNetwork.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::ads::MediationWrapper;
using engine::ads::VideoAdService;

// The real main menu with the advertising services started as the start-up scenes start them.
class MenuAdverts : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        load(mainMenu);
        MediationSettings::startMediation(engine, true);
        closeInterstitial();
    }
    static MediationWrapper& ads() { return MediationWrapper::instance(); }
    static VideoAdService& video() { return VideoAdService::instance(); }
    // The menu's own interstitial, shown when the menu is made, closed by the player.
    void closeInterstitial() {
        // Waits at most 600 frames, which is 10 seconds, so an advert that does not arrive fails
        // the assertion below instead of hanging the run.
        for (int i = 0; i < 600 && ads().display() != engine::ads::AdDisplay::ShowingAdvert; ++i) {
            runFrames(1);
        }
        ASSERT_EQ(ads().display(), engine::ads::AdDisplay::ShowingAdvert);
        ads().close();
        runFrames(1);
    }
    bool bannerShown() const {
        // The slot is looked up by its ad unit id; null means there is none, which counts as not
        // shown.
        const auto* slot = ads().banner(MediationSettings::bannerAdUnitId());
        return slot != nullptr && slot->onScreen();
    }
    std::string text(std::string_view path) { return at(path).getComponent<engine::Text>()->text; }
    int cash() { return raw().getInt(PrefKeys::cash); }
    // Covers the loading time and the full video; the extra frame carries the clock past the end
    // despite rounding.
    void watchToTheEnd() { run(video().settings().loadDelaySeconds + video().settings().videoSeconds + frame); }
};

TEST_F(MenuAdverts, TheFrontShowsTheStandardBannerAndItsRewardButtonPaysTheMenusReward) {
    EXPECT_TRUE(bannerShown());
    ASSERT_EQ(text("Canvas/MenuFront/Coins"), "300");
    tap("Canvas/MenuFront/RewardButton");
    EXPECT_EQ(video().phase(), VideoAdService::Phase::Loading);
    watchToTheEnd();
    EXPECT_EQ(text("Canvas/MenuFront/Coins"), "500");
    EXPECT_EQ(cash(), 500);
}

TEST_F(MenuAdverts, AVideoClosedBeforeItsEndPaysNothing) {
    tap("Canvas/MenuFront/RewardButton");
    run(video().settings().loadDelaySeconds + 5);
    ASSERT_EQ(video().phase(), VideoAdService::Phase::Playing);
    video().close();
    // Waits out a whole video length after the close, so a payment still pending from the
    // abandoned video would show up in the cash.
    run(video().settings().videoSeconds);
    EXPECT_EQ(cash(), 300);
    EXPECT_EQ(text("Canvas/MenuFront/Coins"), "300");
}

TEST_F(MenuAdverts, TheWeaponShopKeepsTheSameBannerAndPaysIntoItsHeader) {
    tap("Canvas/MenuFront/WeaponShop");
    ASSERT_TRUE(shown("Canvas/WeaponShop"));
    EXPECT_TRUE(bannerShown()) << "the big banner is the standard one's slot";
    EXPECT_EQ(ads().banners().size(), 1u);
    tap("Canvas/WeaponShop/RewardButton");
    watchToTheEnd();
    EXPECT_EQ(cash(), 500);
    EXPECT_EQ(text("Canvas/WeaponShop/WeaponShopPage/Header/Coins"), "500");
    tap("Canvas/WeaponShop/WeaponShopPage/Header/BackButton");
    EXPECT_TRUE(bannerShown()) << "the front's banner again";
}

TEST_F(MenuAdverts, TheSkinShopsRewardButtonGoesWhileAVideoPlays) {
    tap("Canvas/MenuFront/SkinShop");
    ASSERT_TRUE(shown("Canvas/SkinShop/RewardButton"));
    tap("Canvas/SkinShop/RewardButton");
    // The tap alone must hide the button, before the video's own time has been run.
    EXPECT_FALSE(shown("Canvas/SkinShop/RewardButton"));
    watchToTheEnd();
    EXPECT_TRUE(shown("Canvas/SkinShop/RewardButton"));
    EXPECT_EQ(text("Canvas/SkinShop/SkinShopPage/Header/Coins"), "500");
}

TEST_F(MenuAdverts, AnswerChangedInTheMenuReachesTheBannerOnScreen) {
    engine::GameObject* services = nullptr;
    // The services live under the persistent scene, which `at` does not search, so their root is
    // found by hand.
    for (const auto& root : engine.scenes().persistent().roots()) {
        services = root->name() == "AdServices" ? root.get() : services;
    }
    ASSERT_NE(services, nullptr);
    // Walks down to the label on each call, so the second reading does not rely on an object found
    // before the answer changed.
    const auto line = [services] {
        return services->findChild("Overlay")->findChild("Banners")->findChild("Banner " + MediationSettings::bannerAdUnitId())
            ->findChild("Line")->getComponent<engine::Text>()->text;
    };
    // The leading space matters: without it the search would also match "non-personalised advert".
    EXPECT_NE(line().find(" personalised advert"), std::string::npos) << line();
    tap("Canvas/MenuFront/Privacy");
    tap("Canvas/TermsPanel/Dialog/No");
    EXPECT_FALSE(ads().consent());
    EXPECT_NE(line().find("non-personalised advert"), std::string::npos) << line();
}

TEST_F(MenuAdverts, TheBannerIsGoneOnceAChapterIsInPlay) {
    ASSERT_TRUE(bannerShown());
    load("rainGame Scene");
    // Eight seconds are 480 frames, so the check is made with the chapter running and not on its
    // first frame.
    run(8);
    EXPECT_FALSE(bannerShown()) << "it would lie over the look area";
    // Asked of the network as well, so a banner gone only from the mediation's own record would be
    // noticed.
    EXPECT_TRUE(engine::ads::AudienceNetwork::instance().shownBanners().empty());
}

} // namespace
} // namespace vantrel::testing
