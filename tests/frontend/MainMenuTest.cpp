/*
 * Plays the real main menu through taps and direct calls on its scripts, then reads the result
 * from labels, images, audio sources, stored preferences and the list of opened addresses. SetUp
 * makes the first visit on a fresh store; tests that change stored values often load the menu
 * again, because the scene picks them up as it starts. Coins and experience add up within a test,
 * so expected numbers depend on the steps before them.
 */
#include "frontend/FrontEndFixture.h"
#include "frontend/SoundManager_Script.h"
#include "frontend/Vantrel_MainMenuLevelPlayerScript.h"
#include "frontend/Vantrol_MainMenuScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/GameConstants.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

class MainMenu : public FrontEndFixture {
protected:
    static constexpr const char* front = "Canvas/MenuFront";

    void SetUp() override {
        FrontEndFixture::SetUp();
        load(mainMenu);
    }
    std::string coins() { return at("Canvas/MenuFront/Coins").getComponent<engine::Text>()->text; }
    std::string levelCaption() { return at("Canvas/MenuFront/PlayerCard/LevelText").getComponent<engine::Text>()->text; }
    float bar() { return at("Canvas/MenuFront/PlayerCard/Experience").getComponent<engine::Image>()->fillAmount; }
    Vantrol_MainMenuScript& menu() { return *at("MainMenu").getComponent<Vantrol_MainMenuScript>(); }
    Vantrel_MainMenuLevelPlayerScript& card() { return *at(front).getComponent<Vantrel_MainMenuLevelPlayerScript>(); }
    // Usable only once a scene has brought up the sound manager, which SetUp's load does.
    engine::AudioSource& source(std::size_t i) { return SoundManager_Script::_instance->source(i); }
};

TEST_F(MainMenu, AFreshInstallationShows300CoinsLevel0AndAnEmptyBar) {
    EXPECT_EQ(coins(), "300");
    EXPECT_EQ(levelCaption(), "LEVEL 0");
    EXPECT_EQ(bar(), 0.0f);
    EXPECT_EQ(raw().getInt(PrefKeys::firstTime), 1);
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 1.0f);
    EXPECT_EQ(engine::ads::MediationWrapper::instance().interstitialRequests(), 1) << "the menu's interstitial";

    // A second load on the same store separates what happens once from what happens per visit:
    // coins stay at 300 while the interstitial count goes from 1 to 2.
    load(mainMenu);
    EXPECT_EQ(coins(), "300") << "the starter kit comes once per installation";
    EXPECT_EQ(engine::ads::MediationWrapper::instance().interstitialRequests(), 2) << "the interstitial, every visit";
}

struct CardCase {
    int experience;
    const char* caption;
    float fill;
};

void PrintTo(const CardCase& c, std::ostream* out) { *out << c.experience << " xp"; }

// MainMenu already derives from googletest's Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PlayerCard : public MainMenu, public ::testing::WithParamInterface<CardCase> {};

TEST_P(PlayerCard, ShowsTheLevelAndTheBarTowardsTheTopOfTheHundred) {
    const CardCase& c = GetParam();
    // Adds to the stored experience rather than replacing it; on a fresh store the sum is the
    // case's own value.
    Vantrel_GameConstants::setGamePlayerLevel(c.experience);
    load(mainMenu);
    EXPECT_EQ(levelCaption(), c.caption);
    EXPECT_FLOAT_EQ(bar(), c.fill);
}

// The level is the experience divided by 100, rounded down. The bar is the whole experience over
// the next hundred, not the progress since the level began: 100 gives level 1 and 100 / 200 = 0.5,
// and 1160 gives level 11 and 1160 / 1200.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCard,
                         ::testing::Values(CardCase{40, "LEVEL 0", 0.4f}, CardCase{99, "LEVEL 0", 0.99f},
                                           CardCase{100, "LEVEL 1", 0.5f}, CardCase{200, "LEVEL 2", 200.0f / 300},
                                           CardCase{1160, "LEVEL 11", 1160.0f / 1200},
                                           CardCase{1199, "LEVEL 11", 1199.0f / 1200}));

TEST_F(MainMenu, From1200ExperienceTheCardIsLeftAsItWas) {
    Vantrel_GameConstants::setGamePlayerLevel(1160);
    load(mainMenu);
    Vantrel_GameConstants::setGamePlayerLevel(40);  // 1200
    // Called directly, because a reload would build a new card with no earlier caption to keep.
    // With 1160 + 40 = 1200 stored, the caption and the bar still show 1160.
    card().checkLevel();
    EXPECT_EQ(levelCaption(), "LEVEL 11");
    EXPECT_FLOAT_EQ(bar(), 1160.0f / 1200);
}

TEST_F(MainMenu, TheCardChecksTheLevelAgainWhenThePlayerComesBackToTheFront) {
    tap("Canvas/MenuFront/Play");
    // Changed while the front is hidden and without a reload, so the new caption can only come
    // from the check made on return: 240 gives level 2.
    Vantrel_GameConstants::setGamePlayerLevel(240);
    tap("Canvas/ChapterMap/ChapterMapScreen/BackButton");
    EXPECT_TRUE(shown(front));
    EXPECT_EQ(levelCaption(), "LEVEL 2");
}

TEST_F(MainMenu, WithSoundCoveredTheMenuStartsSilent) {
    raw().setInt(PrefKeys::soundCovers, 1);
    load(mainMenu);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    // The second load shows that the volume is set both ways, so a silent visit does not silence
    // the next one.
    raw().setInt(PrefKeys::soundCovers, 0);
    load(mainMenu);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(MainMenu, TheWayBackFromAMissionOpensTheChapterMapOnce) {
    raw().setInt(PrefKeys::gamePlayToWeaponScreen, 1);
    load(mainMenu);
    EXPECT_TRUE(shown("Canvas/ChapterMap"));
    EXPECT_FALSE(shown(front));
    // The request is used up by the visit that honours it, which is why the load below opens on
    // the front.
    EXPECT_EQ(raw().getInt(PrefKeys::gamePlayToWeaponScreen), 0);

    load(mainMenu);
    EXPECT_TRUE(shown(front)) << "the next visit opens on the front again";
    EXPECT_FALSE(shown("Canvas/ChapterMap"));
}

TEST_F(MainMenu, EachFrontButtonOpensItsPanelAndBackReturns) {
    struct Panel {
        const char* name;
        const char* opener;  // under the front
        const char* back;    // under the panel's root
    };
    const Panel panels[] = {
        {"ChapterMap", "Play", "ChapterMapScreen/BackButton"},
        {"WeaponShop", "WeaponShop", "WeaponShopPage/Header/BackButton"},
        {"SkinShop", "SkinShop", "SkinShopPage/Header/BackButton"},
        {"Settings", "Settings", "SettingsPanel/Back"},
    };
    // The panels take turns in one loaded scene, so each way back must restore the front before
    // the next opener is tapped.
    for (const Panel& p : panels) {
        const char* panel = p.name;
        const std::string root = std::string("Canvas/") + panel;
        tap(std::string("Canvas/MenuFront/") + p.opener);
        EXPECT_TRUE(shown(root)) << panel;
        EXPECT_FALSE(shown(front)) << panel;
        tap(root + "/" + p.back);
        EXPECT_FALSE(shown(root)) << panel;
        EXPECT_TRUE(shown(front)) << panel;
    }
}

TEST_F(MainMenu, TheMusicAndSoundSwitchesSetTheirKeysAndTheirSources) {
    // Tapping the "On" object switches the music off: the pair shows the current state, and one
    // replaces the other.
    tap("Canvas/MenuFront/MusicOn");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 0.0f);
    EXPECT_EQ(source(SoundManager_Script::musicSource).volume, 0.0f);
    EXPECT_EQ(source(SoundManager_Script::effectsSource).volume, 1.0f) << "sound is a switch of its own";
    EXPECT_TRUE(shown("Canvas/MenuFront/MusicOff"));
    EXPECT_FALSE(shown("Canvas/MenuFront/MusicOn"));
    tap("Canvas/MenuFront/MusicOff");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 1.0f);
    EXPECT_EQ(source(SoundManager_Script::musicSource).volume, 1.0f);

    tap("Canvas/MenuFront/SoundOn");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameSound), 0.0f);
    // One sound switch governs three sources, while music has a source to itself.
    for (std::size_t s : {SoundManager_Script::effectsSource, SoundManager_Script::jingleSource,
                          SoundManager_Script::ambienceSource}) {
        EXPECT_EQ(source(s).volume, 0.0f) << "source " << s;
    }
    tap("Canvas/MenuFront/SoundOff");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameSound), 1.0f);
    EXPECT_EQ(source(SoundManager_Script::effectsSource).volume, 1.0f);
}

TEST_F(MainMenu, TheSecondModesValuesGoToItsStore) {
    menu().GameMusic(3);
    menu().GameSound(0);
    EXPECT_EQ(raw().getInt(PrefKeys::music), 3);
    EXPECT_EQ(GameConstants::getSound(), 0);
}

TEST_F(MainMenu, AWatchedVideoPays200AndTheLabelFollows) {
    menu().SetCashOnVideoClomplete();
    EXPECT_EQ(coins(), "500");
    // The menu and the card each pay 200 into the same cash, so the label goes 300, 500, 700.
    card().SetCashOnVideoClomplete();
    EXPECT_EQ(coins(), "700");
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 700);
}

TEST_F(MainMenu, TheStoreLinksOpenTheDeploymentsAddressesAndTheEmptyOnesNothing) {
    tap("Canvas/MenuFront/RateUs");
    tap("Canvas/MenuFront/MoreGames");
    menu().LikeGameFun();
    menu().MoreGameFun();
    card().PRIVACYPOLICY();
    // Five actions give two addresses: the taps are recorded in order and the three direct calls
    // add nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vantrel.shooter",
                                                "https://play.google.com/store/apps/developer?id=Vantrel+Games"}));
}

TEST_F(MainMenu, ExitAsksAndYesQuits) {
    tap("Canvas/MenuFront/Exit");
    ASSERT_TRUE(shown("Canvas/ExitDialog"));
    tap("Canvas/ExitDialog/Dialog/No");
    EXPECT_FALSE(shown("Canvas/ExitDialog"));
    EXPECT_FALSE(engine.quitRequested());
    tap("Canvas/MenuFront/Exit");
    tap("Canvas/ExitDialog/Dialog/Yes");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenu, TheSecondModeButtonOpensBuildIndexOneAndItsMainMenuButtonLeadsBack) {
    tap("Canvas/MenuFront/SecondMode");
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    EXPECT_TRUE(shown("Canvas/MainPanel")) << "this menu has run its first start already: no jump into a level";
    tap("Canvas/MainPanel/MainMenu");
    EXPECT_EQ(activeScene(), mainMenu);
}

} // namespace
} // namespace vantrel::testing
