/*
 * Pauses a running level in different phases and checks what is held, what comes back and how many
 * adverts are requested. A pause drops the time scale to 0, but a keeper in the level manager soon
 * sets it to 1 again, so the game is really held by switched-off enemies, input, crosshair and
 * player controller. The tests therefore check the time scale apart from those switches. The
 * low-ammunition freeze uses the same time scale but holds fewer things, and the last test
 * measures the keeper alone.
 */
#include "missions/ChapterSceneFixture.h"

#include "platform/kits/fps/PlayerEventHandler.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::GameObject;

class MissionPause : public ChapterSceneFixture {
protected:
    void startPlaying() {
        choose(0, 0);
        loadChapter();
        runUntilPlay();
    }
    // The time scale is left out on purpose of these checks: the keeper brings it back to 1 while
    // the pause still holds, so tests look at it themselves.
    void expectPaused() const {
        EXPECT_TRUE(scene.pausePanel->activeSelf());
        EXPECT_FALSE(scene.counterGroup->activeSelf());
        EXPECT_FALSE(inputEnabled());
        EXPECT_FALSE(crosshairEnabled());
        EXPECT_FALSE(scene.playerController->activeSelf());
        for (GameObject* e : spawned(currentStage())) {
            EXPECT_FALSE(e->activeSelf());
        }
    }
    // Every spawned object must be active again, bodies of dead enemies included, and time must
    // run at full speed.
    void expectPlaying() {
        EXPECT_FALSE(scene.pausePanel->activeSelf());
        EXPECT_TRUE(scene.counterGroup->activeSelf());
        EXPECT_TRUE(inputEnabled());
        EXPECT_TRUE(crosshairEnabled());
        EXPECT_TRUE(scene.playerController->activeSelf());
        for (GameObject* e : spawned(currentStage())) {
            EXPECT_TRUE(e->activeSelf());
        }
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
    }
};

TEST_F(MissionPause, PauseHoldsEnemiesAndControlsWhileTheKeeperRestoresTime) {
    startPlaying();
    const int ads = interstitialsRequested();
    scene.manager->LevelPauseFunction();
    expectPaused();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(interstitialsRequested(), ads + 1);

    // Time comes back within 0.3 s; the game stays held by the switches.
    run(ForestLevelManagerScript::timeScaleKeeperSeconds);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    // Two seconds of running time show that the hold does not rest on the time scale: with any of
    // the switches left on, something would have changed by now.
    run(2.0f);
    expectPaused();

    // The same function pauses and unpauses, and it requests an advert on both calls, hence two in
    // total; resume() leaves the pause without one.
    scene.manager->LevelPauseFunction();
    expectPlaying();
    EXPECT_EQ(interstitialsRequested(), ads + 2);
}

TEST_F(MissionPause, ResumeButtonLeavesPauseWithoutAnAdvert) {
    startPlaying();
    scene.manager->LevelPauseFunction();
    const int ads = interstitialsRequested();
    scene.manager->resume();
    expectPlaying();
    EXPECT_EQ(interstitialsRequested(), ads);
}

TEST_F(MissionPause, DeadEnemiesComeBackAsBodiesAndAreNotCountedAgain) {
    startPlaying();
    killStage(currentStage());
    runFrames(2);
    // Kept as a reference so that its address can be compared at the end: had the body been
    // counted as another kill, the level could have moved to a different stage.
    levelTriggerObjectScript& second = currentStage();
    run(4.0f);
    std::vector<GameObject*> enemies = spawned(second);
    kill(*enemies[0]);
    runFrames(2);
    ASSERT_EQ(second.levelEnemyCount, 1);
    // The label reads 2 while the stage's own count is 1, so the two are separate numbers and both
    // are checked again after the pause.
    ASSERT_EQ(scene.counterLabel->text, "2");

    scene.manager->LevelPauseFunction();
    // Pause and unpause follow each other with no frame between them; the ten frames after that
    // give a wrongly repeated kill time to be counted.
    scene.manager->LevelPauseFunction();
    runFrames(10);
    EXPECT_TRUE(enemies[0]->activeSelf());
    // Switching the object on again does not revive it: its health is still zero or less.
    EXPECT_LE(healthOf(*enemies[0]), 0.0f);
    EXPECT_EQ(second.levelEnemyCount, 1);
    EXPECT_EQ(scene.counterLabel->text, "2");
    EXPECT_EQ(&currentStage(), &second);
}

TEST_F(MissionPause, PauseDuringTheCompletionWaitOnlyRequestsTheAdvert) {
    // With a single stage, killing its enemies completes the level and starts the wait for the
    // complete panel.
    stageSlots = {1};
    choose(0, 0);
    loadChapter();
    runUntilPlay();
    killStage(currentStage());
    runFrames(2);
    ASSERT_TRUE(scene.manager->level_complete);
    const int ads = interstitialsRequested();
    scene.manager->LevelPauseFunction();
    EXPECT_EQ(interstitialsRequested(), ads + 1);
    EXPECT_FALSE(scene.pausePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(inputEnabled());
    run(ForestLevelManagerScript::completePanelDelaySeconds);
    EXPECT_TRUE(scene.completePanel->activeSelf());
}

TEST_F(MissionPause, PauseBeforeTheFirstStageStillPausesTheRest) {
    choose(0, 0);
    loadChapter();
    // No stage has come on yet, so the checks are made singly; expectPaused() would ask for the
    // current stage's enemies.
    scene.manager->LevelPauseFunction();
    EXPECT_TRUE(scene.pausePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(inputEnabled());
    // Even with 0.3 s held by the pause, 1.2 s of level time pass, which is enough for the first
    // stage.
    run(1.5f);
    // The keeper let time run again, so the first stage came on behind the pause panel.
    EXPECT_EQ(playing().LevelTriggerCounter, 1);
    EXPECT_TRUE(scene.pausePanel->activeSelf());
}

TEST_F(MissionPause, LowAmmunitionFreezeHoldsTheStageEnemiesUntilTheGrenadeButton) {
    startPlaying();
    run(2.0f);  // the ammunition display comes on 7 s after the first stage starts
    auto* events = scene.player->getComponent<engine::fps::PlayerEventHandler>();
    events->currentWeaponClipCount = 20;
    // One frame is enough for the low clip to be noticed and the enemies to be switched off.
    runFrames(1);
    for (GameObject* e : spawned(currentStage())) {
        EXPECT_FALSE(e->activeSelf());
    }
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // Unlike a pause, the freeze leaves input on, so expectPaused() would not fit here.
    EXPECT_TRUE(inputEnabled());
    run(ForestLevelManagerScript::timeScaleKeeperSeconds);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    for (GameObject* e : spawned(currentStage())) {
        EXPECT_FALSE(e->activeSelf());
    }
    scene.manager->ResetEnemy();
    for (GameObject* e : spawned(currentStage())) {
        EXPECT_TRUE(e->activeSelf());
    }
}

TEST_F(MissionPause, KeeperRestoresTimeScaleWithinPointThreeSecondsOfRealTime) {
    choose(0, 0);
    loadChapter();
    // Rounded, not cut off: 0.3 s over a 1/60 s frame is 18, but a float quotient slightly below
    // that would be truncated to 17.
    const int keeperFrames = static_cast<int>(std::lround(ForestLevelManagerScript::timeScaleKeeperSeconds / frame));
    // Whatever the phase of the keeper when the time scale drops.
    for (int phase = 0; phase < keeperFrames; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        // The pass before ended on the keeper's tick that restored time, so from the second pass
        // on, phase is the number of frames since that tick. Going through all of them finds the
        // longest wait.
        runFrames(phase);
        engine.time().setTimeScale(0);
        const double scaledBefore = engine.time().time();
        int frames = 0;
        // The limit on frames ends the loop if time never comes back, so the test fails at the
        // comparison below instead of hanging.
        while (engine.time().timeScale() == 0.0f && frames <= keeperFrames + 1) {
            engine.step(frame);
            ++frames;
        }
        EXPECT_LE(frames, keeperFrames);
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_DOUBLE_EQ(engine.time().time(), scaledBefore) << "held frames advance no scaled time";
    }
}

} // namespace
} // namespace vantrel::testing
