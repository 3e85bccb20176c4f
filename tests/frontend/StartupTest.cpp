/*
 * Walks the start-up scenes from the consent dialog over the splash and the intro to the main
 * menu. The tests tap buttons, move simulated time forward and check which scene is active and
 * whether the advert services have started, and with which consent. The answer lives in three
 * places that must agree: the stored preferences, the flag in MediationSettings and the consent
 * held by MediationWrapper. Delays are checked from both sides, with one run that ends just short
 * of the moment and a short one that passes it.
 */
#include "ads/MediationSettings.h"
#include "frontend/FrontEndFixture.h"
#include "frontend/Splash.h"
#include "frontend/StartupChain.h"
#include "missions/Vantrel_IntroLevelEndScript.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/ui/RichText.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::ads::MediationWrapper;

class Startup : public FrontEndFixture {
protected:
    const MediationWrapper& ads() const { return MediationWrapper::instance(); }
    // As the program starts: the first scene of the build order.
    void start() {
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(engine.scenes().loadScene(0));
        runFrames(1);
    }
};

// Timeline after the tap: nothing at 0.95 s, services started by 1.05 s, still the same scene at
// 1.90 s, Splash by 2.00 s.
TEST_F(Startup, TheFirstStartAsksAndANoStartsTheAdvertsWithoutConsentThenMovesOn) {
    start();
    EXPECT_EQ(activeScene(), "UserConsent");
    ASSERT_TRUE(shown("Canvas/TermsPanel"));
    tap("Canvas/TermsPanel/Dialog/No");
    EXPECT_EQ(raw().getInt(PrefKeys::userConsent), 0);
    // A No is stored as 0, so termsShown is what records that the question was answered.
    EXPECT_EQ(raw().getInt(PrefKeys::termsShown), 1);
    EXPECT_FALSE(shown("Canvas/TermsPanel"));

    run(0.95f);
    EXPECT_FALSE(ads().started()) << "the services start one second after the answer";
    run(0.1f);
    EXPECT_TRUE(ads().started());
    EXPECT_FALSE(ads().consent());
    EXPECT_FALSE(MediationSettings::userConsent);

    run(0.85f);
    EXPECT_EQ(activeScene(), "UserConsent") << "the next scene loads one more second later";
    run(0.1f);
    EXPECT_EQ(activeScene(), "Splash");
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 3) << "the second mode's two scenes are no start-up step";
}

TEST_F(Startup, AYesIsStoredAndStartsTheAdvertsWithConsent) {
    start();
    tap("Canvas/TermsPanel/Dialog/Yes");
    run(1.05f);
    EXPECT_EQ(raw().getInt(PrefKeys::userConsent), 1);
    EXPECT_TRUE(ads().started());
    EXPECT_TRUE(ads().consent());
}

// With no dialog to answer, the first wait is two seconds instead of one: not started at 1.95 s,
// started by 2.05 s, same scene at 2.95 s, Splash by 3.05 s.
TEST_F(Startup, TheSecondStartSkipsTheDialogAndGoesOnAfterTwoSeconds) {
    raw().setInt(PrefKeys::termsShown, 1);
    raw().setInt(PrefKeys::userConsent, 1);
    start();
    EXPECT_FALSE(shown("Canvas/TermsPanel"));
    EXPECT_TRUE(MediationSettings::userConsent) << "the flag is read back from the stored answer";
    run(1.95f);
    EXPECT_FALSE(ads().started());
    run(0.1f);
    EXPECT_TRUE(ads().started());
    EXPECT_TRUE(ads().consent());
    run(0.9f);
    EXPECT_EQ(activeScene(), "UserConsent");
    run(0.1f);
    EXPECT_EQ(activeScene(), "Splash");
}

TEST_F(Startup, TheSplashAsksForThePhoneStateOnlyWhenItIsNotGrantedAndWaitsForNoAnswer) {
    load("Splash");
    EXPECT_EQ(permissions.requested, (std::vector<std::string>{Splash::phoneStatePermission}));

    // Cleared so that the second load is judged by its own requests and not by the one made above.
    permissions.requested.clear();
    permissions.granted.insert(Splash::phoneStatePermission);
    load("Splash");
    EXPECT_TRUE(permissions.requested.empty());
}

TEST_F(Startup, TheSplashStartsTheAdvertsAfterTwoSecondsAndOpensTheIntroOneSecondLater) {
    // Loading Splash directly passes over the consent scene, which otherwise sets this flag, so
    // the test sets it by hand.
    MediationSettings::userConsent = true;
    load("Splash");
    run(1.95f);
    EXPECT_FALSE(ads().started());
    run(0.1f);
    EXPECT_TRUE(ads().started());
    EXPECT_TRUE(ads().consent());
    run(0.9f);
    EXPECT_EQ(activeScene(), "Splash");
    run(0.1f);
    EXPECT_EQ(activeScene(), intro);
}

TEST_F(Startup, TheWholeChainEndsOnTheMainMenuAndTheDialogIsNotAskedAgain) {
    start();
    tap("Canvas/TermsPanel/Dialog/No");
    // Two seconds from the answer to Splash, three from there to the intro, and 0.1 s to spare.
    run(2.0f + 3.0f + 0.1f);
    EXPECT_EQ(activeScene(), intro);
    // The intro's skip button comes up 3.8 s in and goes on to the menu with the starter kit.
    run(Vantrel_IntroLevelEndScript::secondsBeforeSkipButton - 0.1f);
    EXPECT_FALSE(shown("Canvas/SkipButton"));
    run(0.2f);
    ASSERT_TRUE(shown("Canvas/SkipButton"));
    EXPECT_EQ(raw().getInt(PrefKeys::firstTime), 0);
    tap("Canvas/SkipButton");
    EXPECT_EQ(raw().getInt(PrefKeys::firstTime), 1);
    run(0.1f);
    EXPECT_EQ(activeScene(), mainMenu);
    // Loads the first scene again with the preferences kept, so termsShown, now 1, holds the
    // dialog back.
    start();
    EXPECT_FALSE(shown("Canvas/TermsPanel")) << "once per installation";
}

TEST_F(Startup, ThePrivacyLinkOfTheDialogOpensTheDeploymentsPrivacyAddress) {
    start();
    auto* body = at("Canvas/TermsPanel/Dialog/Body").getComponent<engine::RichText>();
    ASSERT_TRUE(body->clickLink("privacy"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://vantrel.example.com/privacy"}));
}

// In a later scene the manager only offers its privacy button; an answer given there changes the
// stored consent and the flag and keeps the player where they are.
TEST_F(Startup, TheMainMenusPrivacyButtonAsksAgainAndThePlayerStays) {
    raw().setInt(PrefKeys::termsShown, 1);
    // Starts from a stored No, so the Yes below has to change both the preference and the flag.
    raw().setInt(PrefKeys::userConsent, 0);
    load(mainMenu);
    EXPECT_FALSE(shown("Canvas/ConsentBackground"));
    EXPECT_FALSE(shown("Canvas/TermsPanel"));
    ASSERT_TRUE(shown("Canvas/MenuFront/Privacy"));

    tap("Canvas/MenuFront/Privacy");
    ASSERT_TRUE(shown("Canvas/TermsPanel"));
    tap("Canvas/TermsPanel/Dialog/Yes");
    EXPECT_EQ(raw().getInt(PrefKeys::userConsent), 1);
    EXPECT_TRUE(MediationSettings::userConsent);
    EXPECT_FALSE(shown("Canvas/TermsPanel"));
    // Longer than the one and two second waits of the start-up steps, so a wrongly scheduled load
    // or advert start would have happened by now.
    run(3);
    EXPECT_EQ(activeScene(), mainMenu);
    EXPECT_FALSE(ads().started()) << "the services are started by the start-up steps only";
}

// Scenes 1 and 2 are passed over: 0 leads to 3, and so does 1, although it is itself one of the
// skipped scenes.
TEST(StartupChainOrder, PassesOverTheSecondModesScenes) {
    EXPECT_EQ(StartupChain::nextAfter(0), 3);
    EXPECT_EQ(StartupChain::nextAfter(3), 4);
    EXPECT_EQ(StartupChain::nextAfter(1), 3);
}

} // namespace
} // namespace vantrel::testing
