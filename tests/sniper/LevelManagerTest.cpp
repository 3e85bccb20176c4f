/*
 * Takes the level manager through completion, failure, pause and the ways out of a level. A
 * completion is a timed sequence: the reward and progress are booked after two seconds and the
 * panel follows seven seconds later, so the tests run to just before and just after each mark.
 * Whether completion or failure wins depends on which takes hold first, and a failure can still
 * overtake a completion that has not been booked. Results are read from the scene objects and from
 * the values kept in GameConstants.
 */
#include "sniper/WaveLevelRig.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "store/GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

class LevelManager : public WaveLevelRig {
protected:
    // The completion as the controller launches it after the last kill.
    void complete(float coins) { manager->LevelCompleteActivator(player->transform(), coins, 3); }
};

TEST_F(LevelManager, CompletionBooksTheRewardTwoSecondsOnAndShowsThePanelSevenAfterThat) {
    // A balance that isn't zero shows that the reward is added and not merely stored: 40 + 99 =
    // 139.
    GameConstants::setCash(40);
    start(0);
    player->transform().setPosition({3, 2, 4});
    complete(99.9f);
    runFor(1.9);
    EXPECT_EQ(GameConstants::getCash(), 40);
    // Crosses the two-second mark, from 1.9 to 2.1.
    runFor(0.2);
    EXPECT_EQ(GameConstants::getCash(), 139) << "99.9 coins book as 99";
    EXPECT_EQ(coinsLine->text, "Coins Earned 99.9");
    EXPECT_EQ(coinsAlone->text, "99.9");
    EXPECT_EQ(huntedText->text, "Gorillas Hunted 3");
    EXPECT_TRUE(completeFigure->activeSelf());
    // The figure takes over the player's spot while the player is hidden.
    EXPECT_EQ(completeFigure->transform().position().x, 3);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_FALSE(completePanel->activeSelf());
    // 2.1 + 6.8 is 8.9 seconds, just short of the panel's nine; the next 0.4 crosses it.
    runFor(6.8);
    EXPECT_FALSE(completePanel->activeSelf());
    runFor(0.4);
    EXPECT_TRUE(completePanel->activeSelf());
    manager->LevelFailActivator();
    EXPECT_FALSE(failPanel->activeSelf()) << "the first end wins";
}

TEST_F(LevelManager, CoinTextsUseUpToSevenSignificantDigits) {
    EXPECT_EQ(gameLevelManagerScript::coinsText(150), "150");
    EXPECT_EQ(gameLevelManagerScript::coinsText(12.5f), "12.5");
    // The float nearest to 99.9 is slightly larger, and nine significant digits would print it as
    // 99.9000015.
    EXPECT_EQ(gameLevelManagerScript::coinsText(99.9f), "99.9");
    // Seven digits are the limit case: with the usual six this would turn into an exponent form.
    EXPECT_EQ(gameLevelManagerScript::coinsText(1234567.0f), "1234567");
}

TEST_F(LevelManager, SniperProgressMovesOnlyFromTheHighestOpenLevel) {
    // Level 2 is both the highest open level and the one played, so completing it moves progress
    // to 3.
    GameConstants::setSniperLevel(2);
    start(0, 2);
    complete(100);
    runFor(3);
    EXPECT_EQ(GameConstants::getSniperLevel(), 3);
    EXPECT_EQ(GameConstants::getCash(), 100);

    // The replay of level 0 in a fresh scene: a new manager.
    gameLevelManagerScript& second = manager->gameObject().addComponent<gameLevelManagerScript>();
    second.LevelCompleteCoinsText = coinsAlone;
    // The chosen level is held twice, as a static and as a stored setting, and both are set to
    // agree.
    GameConstants::levelSelected = 0;
    GameConstants::setSniperLevelSelected(0);
    second.LevelCompleteActivator(player->transform(), 100, 3);
    runFor(3);
    // The replay pays again, 100 + 100, but level 0 lies below the progress of 3, which therefore
    // stays.
    EXPECT_EQ(GameConstants::getCash(), 200);
    EXPECT_EQ(GameConstants::getSniperLevel(), 3);
}

TEST_F(LevelManager, AssaultProgressFollowsTheChosenLevel) {
    GameConstants::setAssaultLevel(0);
    start(1, 0);
    complete(50);
    runFor(3);
    EXPECT_EQ(GameConstants::getAssaultLevel(), 1);
    EXPECT_EQ(GameConstants::getSniperLevel(), 0);
}

TEST_F(LevelManager, TheFailureFigureStandsWhereThePlayerStoodRaisedInAssault) {
    struct Case {
        int mode;
        float height;
    };
    for (const Case c : {Case{0, 2.0f}, Case{1, 3.0f}}) {
        SCOPED_TRACE(c.mode);
        // Each case needs an untouched scene, because a manager accepts just one end. The
        // framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        start(c.mode);
        engine.step(frame);
        player->transform().setPosition({5, 2, 6});
        manager->LevelFailActivator();
        EXPECT_TRUE(failPanel->activeSelf());
        EXPECT_TRUE(failFigure->activeSelf());
        EXPECT_FALSE(player->activeSelf());
        EXPECT_FALSE(controls->activeSelf());
        // The player stood at height 2: mode 0 keeps that, mode 1 adds one unit.
        EXPECT_FLOAT_EQ(failFigure->transform().position().y, c.height);
        EXPECT_FLOAT_EQ(failFigure->transform().position().x, 5);
        EXPECT_EQ(targetText->text, " HUNT TARGET 3");
    }
}

TEST_F(LevelManager, AFailureBeforeTheBookingWinsOverTheCompletion) {
    start(0);
    complete(100);
    // One second in, the reward is still unbooked. The ten seconds after the failure pass both
    // completion marks, so a sequence still running would show up as cash or as an open panel.
    runFor(1);
    manager->LevelFailActivator();
    runFor(10);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(completePanel->activeSelf());
    EXPECT_FALSE(completeFigure->activeSelf());
    EXPECT_EQ(GameConstants::getCash(), 0);
    EXPECT_EQ(GameConstants::getSniperLevel(), 0);
}

TEST_F(LevelManager, AnUnknownModeStartsNothingAndFailsWithoutText) {
    // Mode 2 is neither sniper (0) nor assault (1), so no level list applies. Failing still opens
    // the panel, but shows no figure and leaves the text empty.
    GameConstants::modeSelected = 2;
    manager->StartLevel();
    engine.step(frame);
    EXPECT_FALSE(manager->leveObjSniper[0]->activeSelf());
    EXPECT_FALSE(manager->leveObjAssault[0]->activeSelf());
    manager->LevelFailActivator();
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(failFigure->activeSelf());
    EXPECT_EQ(targetText->text, "");
}

TEST_F(LevelManager, EveryWayOutRestoresTheTimeScale) {
    struct Case {
        const char* button;
        int buildIndex;
    };
    for (const Case c : {Case{"home", 1}, Case{"restart", 2}}) {
        SCOPED_TRACE(c.button);
        // A separate engine with three small scenes stands in for the fixture's, so that real
        // scene changes can be observed.
        engine::Engine game;
        int built = -1;
        for (int i = 0; i < 3; ++i) {
            game.scenes().addScene("scene" + std::to_string(i), [&built, i](engine::Scene& s) {
                // Records which scene was built last; just scene 2 goes on to receive a manager.
                built = i;
                if (i != 2) {
                    return;
                }
                auto& m = s.createObject("LevelManager").addComponent<gameLevelManagerScript>();
                m.SniperController = &s.createObject("SniperControls");
                m.LoadingScreen = &s.createObject("Loading");
                m.LoadingScreen->setActive(false);
            });
        }
        game.scenes().loadScene(2);
        game.step(frame);
        auto* m = game.activeScene().find("LevelManager")->getComponent<gameLevelManagerScript>();
        GameConstants::modeSelected = 0;
        m->ActivatePause();
        EXPECT_EQ(game.time().timeScale(), 0);
        EXPECT_FALSE(m->SniperController->activeSelf());
        // Restart leads back to the scene that is already active, so without this reset the check
        // would pass even if nothing had been loaded.
        built = -1;
        if (c.buildIndex == 1) {
            m->HomeJump();
        } else {
            m->LevelRestart();
        }
        // The frame is stepped while the time scale may still be zero from the pause; the scene
        // change has to get through regardless.
        game.step(frame);
        EXPECT_EQ(built, c.buildIndex);
        EXPECT_EQ(game.scenes().activeBuildIndex(), c.buildIndex);
        EXPECT_EQ(game.time().timeScale(), 1);
        game.scenes().unloadAll();
    }
}

} // namespace
} // namespace vantrel::testing
