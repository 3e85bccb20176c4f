/*
 * Operates the sniper menu mostly by tapping its buttons and checks the resulting panels, stored
 * settings and scene changes. Values such as progress or coins are stored before the menu is
 * loaded, because it builds its first view from them. A choice made in the menu travels to
 * gameplay through GameConstants, which is why the tests check the chosen mode and level there.
 * Some menu methods are also called directly.
 */
#include "frontend/SoundManager_Script.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/LogCapture.h"
#include "sniper/ButtonPulse.h"
#include "sniper/MainMenu.h"
#include "sniper/SniperMenuFixture.h"
#include "store/GameConstants.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <any>

namespace vantrel::testing {
namespace {

using SniperStore = GameConstants;

class SniperMenu : public SniperMenuFixture {
protected:
    MainMenu& menu() { return *at("MainMenu").getComponent<MainMenu>(); }
    // Button numbers start at zero within each mode, and the lock and the pulse are looked up from
    // the same path.
    std::string level(int mode, int i) {
        return std::string("Canvas/LevelsMenu/") + (mode == 0 ? "SniperSelect" : "AssaultSelect") + "/Level" +
               std::to_string(i);
    }
    bool pulsing(int mode, int i) { return at(level(mode, i)).getComponent<ButtonPulse>()->isPlaying(); }
    bool locked(int mode, int i) { return shown(level(mode, i) + "/Lock"); }
};

TEST_F(SniperMenu, TheFirstStartHandsOutTheStarterKitAndGoesStraightIntoSniperLevelZero) {
    engine::LogCapture log;
    // Loads directly instead of through openMenu(), which would mark the first start as already
    // made. The log capture has to exist before this to catch the message.
    load(sniperMenu);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 2) << "the gameplay scene opens at once";
    EXPECT_EQ(SniperStore::getCash(), 300);
    EXPECT_EQ(SniperStore::getSniperUnlock(0), 1);
    EXPECT_EQ(SniperStore::getAssaultUnlock(0), 1);
    EXPECT_EQ(SniperStore::getGunSniper(), 0);
    EXPECT_EQ(SniperStore::getGunAssault(), 0);
    EXPECT_EQ(SniperStore::getSniperLevel(), 0);
    EXPECT_EQ(SniperStore::getAssaultLevel(), 0);
    EXPECT_EQ(SniperStore::modeSelected, 0) << "sniper levels";
    EXPECT_EQ(SniperStore::levelSelected, 0) << "level 0";
    EXPECT_EQ(raw().getInt(PrefKeys::firstTime), 1);
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 1.0f);
    EXPECT_EQ(raw().getFloat(PrefKeys::gameSound), 1.0f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "First Time Played Called"));

    // An amount other than the kit's 300 would expose a second handout, and it also shows that the
    // coin line is read from the store.
    SniperStore::setCash(40);
    load(sniperMenu);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1) << "once per installation";
    EXPECT_EQ(SniperStore::getCash(), 40);
    EXPECT_EQ(text("Canvas/MainPanel/Coins"), "40");
    EXPECT_FALSE(shown("Canvas/LoadingScreen"));
}

TEST_F(SniperMenu, AfterTheChaptersFirstStartSniperRifleZeroIsOwnedAndNothingElseChanges) {
    // Here the chapters' menu makes the first start, so entering the sniper mode must stay in its
    // menu, add the missing rifle and leave the cash alone.
    load(mainMenu);
    tap("Canvas/MenuFront/SecondMode");
    ASSERT_EQ(engine.scenes().activeBuildIndex(), 1);
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_EQ(SniperStore::getSniperUnlock(0), 1);
    EXPECT_EQ(SniperStore::getCash(), 300) << "the chapters' kit, not a second one";
}

struct LevelPanelCase {
    const char* name;
    int mode;
    int progress;
    int chosen;  // the level preselected and highlighted
    int open;    // buttons 0 to open are open
};

class LevelPanel : public SniperMenu, public ::testing::WithParamInterface<LevelPanelCase> {};

TEST_P(LevelPanel, OpensTheButtonsUpToTheProgressAndChoosesTheHighest) {
    const LevelPanelCase& c = GetParam();
    (c.mode == 0 ? &SniperStore::setSniperLevel : &SniperStore::setAssaultLevel)(c.progress);
    // Progress has to be stored by now, since the level panel is opened from what is in the store.
    openMenu(300);
    tap("Canvas/MainPanel/Play");
    tap(c.mode == 0 ? "Canvas/ModeMenu/Sniper" : "Canvas/ModeMenu/Assault");
    ASSERT_TRUE(shown("Canvas/LevelsMenu"));
    EXPECT_FALSE(shown("Canvas/ModeMenu"));
    EXPECT_EQ(SniperStore::modeSelected, c.mode);
    EXPECT_EQ(shown("Canvas/LevelsMenu/SniperSelect"), c.mode == 0);
    EXPECT_EQ(shown("Canvas/LevelsMenu/AssaultSelect"), c.mode == 1);
    // Six sniper and four assault buttons. Checking every one also shows that exactly one of them
    // pulses.
    const int count = c.mode == 0 ? 6 : 4;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(interactable(level(c.mode, i)), i <= c.open) << "button " << i;
        EXPECT_EQ(locked(c.mode, i), i > c.open) << "button " << i;
        EXPECT_EQ(pulsing(c.mode, i), i == c.chosen) << "button " << i;
    }
    EXPECT_EQ(SniperStore::levelSelected, c.chosen);
    // The choice is kept both as a static and as a stored setting of its mode, and the two have to
    // agree.
    EXPECT_EQ(c.mode == 0 ? SniperStore::getSniperLevelSelected() : SniperStore::getAssaultLevelSelected(), c.chosen);
}

// The highest open button is the progress held within the existing ones: a sniper progress of 6
// becomes 5, the last of six, and -3 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelPanel,
    ::testing::Values(LevelPanelCase{"SniperProgress2", 0, 2, 2, 2}, LevelPanelCase{"AssaultProgress1", 1, 1, 1, 1},
                      LevelPanelCase{"FreshSniper", 0, 0, 0, 0},
                      // Every sniper level complete: all open, the last one to play again.
                      LevelPanelCase{"EverySniperLevelDone", 0, 6, 5, 5},
                      LevelPanelCase{"DamagedNegativeProgress", 1, -3, 0, 0}),
    [](const ::testing::TestParamInfo<LevelPanelCase>& p) { return std::string(p.param.name); });

TEST_F(SniperMenu, ChoosingLevelOneAndGoingHuntsLevelOneInGameplay) {
    // Opens levels 0 to 2 and preselects 2, so tapping level 1 has to move the highlight, while
    // level 4 is still locked.
    SniperStore::setSniperLevel(2);
    openMenu(300);
    tap("Canvas/MainPanel/Play");
    tap("Canvas/ModeMenu/Sniper");
    tap(level(0, 1));
    EXPECT_EQ(SniperStore::levelSelected, 1);
    EXPECT_EQ(SniperStore::getSniperLevelSelected(), 1);
    EXPECT_TRUE(pulsing(0, 1));
    EXPECT_FALSE(pulsing(0, 2)) << "one highlight at a time";
    tap(level(0, 4));
    EXPECT_EQ(SniperStore::levelSelected, 1) << "a locked level cannot be chosen";

    tap("Canvas/LevelsMenu/GoHunt");
    EXPECT_EQ(activeScene(), "Gameplay");
    EXPECT_EQ(SniperStore::levelSelected, 1);
    EXPECT_EQ(SniperStore::modeSelected, 0);
}

TEST_F(SniperMenu, BackRetracesThePanelsInOrder) {
    openMenu(300);
    // Called directly, because the main panel is where the path begins and there is no earlier
    // panel to return to.
    menu().Back();
    EXPECT_TRUE(shown("Canvas/MainPanel")) << "nothing opened yet: Back does nothing";

    tap("Canvas/MainPanel/Play");
    tap("Canvas/ModeMenu/Sniper");
    tap("Canvas/LevelsMenu/Back");
    EXPECT_TRUE(shown("Canvas/ModeMenu"));
    EXPECT_FALSE(shown("Canvas/LevelsMenu"));
    // The name of the current panel tells Back which step to take, so it has to be updated on the
    // way back too.
    EXPECT_EQ(SniperStore::menuSelected, "Mode");
    tap("Canvas/ModeMenu/Back");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/ModeMenu"));
    // The name is not cleared on reaching the main panel, so this call repeats the last step, and
    // the panels must come out the same.
    menu().Back();
    EXPECT_TRUE(shown("Canvas/MainPanel")) << "a second Back repeats the step without visible change";
    EXPECT_FALSE(shown("Canvas/ModeMenu"));

    openWeapons();
    EXPECT_FALSE(shown("Canvas/MainPanel"));
    tap("Canvas/WeaponsMenu/WeaponsPage/Header/BackButton");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/WeaponsMenu"));
    openUpgrades();
    EXPECT_EQ(SniperStore::menuSelected, "Upgrades");
    tap("Canvas/UpgradesMenu/UpgradesPage/Header/BackButton");
    EXPECT_TRUE(shown("Canvas/MainPanel"));
    EXPECT_FALSE(shown("Canvas/UpgradesMenu"));
}

TEST_F(SniperMenu, MusicOffSilencesEveryMusicSourceAndLeavesTheMusicKey) {
    // A marker value: the switch works on a separate key, so this 5 must survive.
    SniperStore::setMusic(5);
    openMenu(300);
    engine::AudioSource& music = SoundManager_Script::_instance->source(SoundManager_Script::musicSource);
    engine::AudioSource& effects = SoundManager_Script::_instance->source(SoundManager_Script::effectsSource);
    // The buttons show the present state. Tapping "MusicOn" therefore switches the music off and
    // brings up "MusicOff" in its place.
    tap("Canvas/MainPanel/MusicOn");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 0.0f);
    EXPECT_EQ(music.volume, 0.0f);
    EXPECT_EQ(effects.volume, 1.0f) << "sound effects are the other switch";
    EXPECT_EQ(SniperStore::getMusic(), 5);
    EXPECT_TRUE(shown("Canvas/MainPanel/MusicOff"));
    tap("Canvas/MainPanel/MusicOff");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameMusic), 1.0f);
    EXPECT_EQ(music.volume, 1.0f);

    tap("Canvas/MainPanel/SoundOn");
    EXPECT_EQ(raw().getFloat(PrefKeys::gameSound), 0.0f);
    EXPECT_EQ(effects.volume, 0.0f);
    // These two write the whole-number settings, not the fractional ones that the switches change.
    menu().GameMusic(2);
    menu().GameSound(3);
    EXPECT_EQ(raw().getInt(PrefKeys::music), 2);
    EXPECT_EQ(raw().getInt(PrefKeys::sound), 3);
}

TEST_F(SniperMenu, TheLinksTheVideoRewardAndTheWayOut) {
    openMenu(300);
    tap("Canvas/MainPanel/RateUs");
    tap("Canvas/MainPanel/MoreGames");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vantrel.shooter",
                                                "https://play.google.com/store/apps/developer?id=Vantrel+Games"}));
    // The reward is 200 on top of the 300, and the coin line has to follow at once. Both arguments
    // are passed empty, so the reward cannot depend on them.
    menu().SetCashOnVideoClomplete(std::any{}, std::any{});
    EXPECT_EQ(SniperStore::getCash(), 500);
    EXPECT_EQ(text("Canvas/MainPanel/Coins"), "500");
    // Leaving just raises a request on the engine, which lets the test carry on and read it.
    menu().ExitGameFun();
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
} // namespace vantrel::testing
