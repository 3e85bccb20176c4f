/*
 * Ends missions by death, by running out of time and by clearing all stages, and checks that
 * whichever ending comes first is the one that counts. A test chooses and loads a chapter, runs
 * frames to the moment of interest, calls the level manager or steps the clock, then reads panels,
 * controls, enemies and the saved coins, experience and progress. The fixture's flags and stage
 * list must be set before loadChapter(), since the scene is built from them. MissionClock repeats
 * the set-up with a countdown in the scene.
 */
#include "missions/ChapterSceneFixture.h"

#include "missions/enemyNaviagtorScript.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::GameObject;

class MissionEnd : public ChapterSceneFixture {
protected:
    // The 100 coins and progress of 3 are the baseline for the booking checks: a completed level
    // is expected to move them, a failed one to leave them as they are.
    void SetUp() override {
        ChapterSceneFixture::SetUp();
        raw().setInt(PrefKeys::cash, 100);
        ChapterTable::find(0)->setProgress(3);
    }
    // Clears every stage; the completion wait begins with the last kill.
    void clearLevel() {
        // currentStage() is asked again on each pass, because the two frames after a kill let the
        // level move on to its next stage. With stageSlots = {1} there is a single pass.
        for (std::size_t s = 0; s < stageSlots.size(); ++s) {
            killStage(currentStage());
            runFrames(2);
        }
        // A failed ASSERT returns from this helper but not from the test that called it, so
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(scene.manager->level_complete);
    }
    void expectFailed() const {
        EXPECT_TRUE(scene.failPanel->activeSelf());
        EXPECT_FALSE(scene.counterGroup->activeSelf());
        EXPECT_FALSE(scene.manager->levelendcheck);
        EXPECT_FALSE(inputEnabled());
        EXPECT_FALSE(crosshairEnabled());
        EXPECT_FALSE(scene.playerController->activeSelf());
        // Covers the enemies of the stage that is current now; if that stage has spawned none, the
        // loop checks nothing.
        for (GameObject* e : spawned(currentStage())) {
            EXPECT_FALSE(e->activeSelf());
        }
    }
    // Compares with the values from SetUp(), so it holds only in tests that have not completed a
    // level before the call.
    void expectNothingBooked() const {
        EXPECT_FALSE(scene.completePanel->activeSelf());
        EXPECT_EQ(coins(), 100);
        EXPECT_EQ(experience(), 0);
        EXPECT_EQ(ChapterTable::find(0)->getProgress(), 3);
    }
};

TEST_F(MissionEnd, PlayerDeathHidesLiveEnemiesIndicatorsAndFailsOnce) {
    choose(0, 3);
    loadChapter();
    runUntilPlay();
    levelTriggerObjectScript& st = currentStage();
    std::vector<GameObject*> enemies = spawned(st);
    // One enemy dies first so that the stage holds both a body and a live enemy when the player
    // falls. The stage needs at least two enemies for enemies[1] to exist.
    kill(*enemies[0]);
    runFrames(2);
    auto* liveTracker = enemies[1]->getComponent<enemyNaviagtorScript>();
    ASSERT_TRUE(liveTracker->enabled());
    ASSERT_TRUE(liveTracker->OnScreenSprite);
    // Adverts are compared with a count taken just before the ending, so requests made earlier in
    // the scene do not matter.
    const int ads = interstitialsRequested();

    scene.manager->PlayerKilled();
    EXPECT_FALSE(liveTracker->enabled());
    EXPECT_FALSE(liveTracker->OnScreenSprite->gameObject().activeSelf());
    EXPECT_FALSE(liveTracker->OffScreenSprite->gameObject().activeSelf());
    expectFailed();
    EXPECT_EQ(interstitialsRequested(), ads + 1);

    // Later requests (the clock asks every frame) change nothing.
    scene.manager->PlayerKilled();
    scene.manager->LevelFailFunction();
    EXPECT_EQ(interstitialsRequested(), ads + 1);
    run(1.0f);
    expectNothingBooked();
}

TEST_F(MissionEnd, DeathDuringTheCompletionWaitCancelsTheCompletion) {
    choose(0, 3);
    loadChapter();
    runUntilPlay();
    ASSERT_NO_FATAL_FAILURE(clearLevel());
    // Two seconds into the wait the death arrives. Running the full delay again afterwards goes
    // past the moment at which the complete panel would have opened, so a wait that was still
    // alive would show itself.
    run(2.0f);
    scene.manager->PlayerKilled();
    expectFailed();
    run(ForestLevelManagerScript::completePanelDelaySeconds);
    expectNothingBooked();
    EXPECT_TRUE(scene.failPanel->activeSelf());
}

TEST_F(MissionEnd, FailureAfterTheCompletionPanelChangesNothing) {
    choose(0, 3);
    loadChapter();
    runUntilPlay();
    ASSERT_NO_FATAL_FAILURE(clearLevel());
    run(ForestLevelManagerScript::completePanelDelaySeconds);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    const int ads = interstitialsRequested();
    scene.manager->PlayerKilled();
    EXPECT_FALSE(scene.failPanel->activeSelf());
    EXPECT_EQ(interstitialsRequested(), ads);
    // Progress went from 3 to 4 when the level was completed, and the late death does not take it
    // back.
    EXPECT_EQ(ChapterTable::find(0)->getProgress(), 4);
}

TEST_F(MissionEnd, CompletingTwiceBooksOnce) {
    stageSlots = {1};
    choose(0, 3);
    loadChapter();
    run(1.0f);
    // The first completion is asked for directly and the second comes from clearing the stage.
    // Booked once, the sums are 0 + 40 experience and 100 + 540 = 640 coins; a second booking
    // would raise both.
    scene.manager->LevelCompleteFunction();
    ASSERT_NO_FATAL_FAILURE(clearLevel());
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    EXPECT_EQ(experience(), 40);
    EXPECT_EQ(coins(), 640);
    EXPECT_EQ(ChapterTable::find(0)->getProgress(), 4);
}

// The level's start-up gives the player control 6 s in; a level that has already ended by
// then, or is paused, must not get it back over its panel.
TEST_F(MissionEnd, ALevelThatFailsWhileStartingKeepsItsControlsOff) {
    const float deathTimes[] = {0.5f, 3.0f, 5.9f};
    // Each pass loads the chapter afresh within one test, and the booking check at the end of a
    // pass also covers the passes before it.
    for (float diesAt : deathTimes) {
        SCOPED_TRACE(diesAt);
        choose(0, 3);
        loadChapter();
        run(diesAt);
        scene.manager->PlayerKilled();
        // Every case ends 8 s after loading, whatever the time of death: 0.5 + 7.5, 3 + 5 and 5.9
        // + 2.1. That is 2 s beyond the point where control would be handed over.
        run(8.0f - diesAt);
        EXPECT_TRUE(scene.failPanel->activeSelf());
        EXPECT_FALSE(scene.playerController->activeSelf());
        EXPECT_FALSE(inputEnabled());
        EXPECT_FALSE(crosshairEnabled());
        if (diesAt < ForestLevelScript::firstStageDelaySeconds) {
            EXPECT_EQ(playing().LevelTriggerCounter, 0) << "no enemies come out over the fail panel";
        } else {
            for (GameObject* e : spawned(currentStage())) {
                EXPECT_FALSE(e->activeSelf());
            }
        }
        expectNothingBooked();
    }
}

TEST_F(MissionEnd, ALevelCompletedWhileStartingKeepsItsControlsOffUnderTheCompletePanel) {
    stageSlots = {1};
    choose(0, 3);
    loadChapter();
    run(1.5f);
    killStage(currentStage());
    run(ForestLevelManagerScript::completePanelDelaySeconds + 0.5f);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    // The complete panel is already up here; the extra time gives the start-up sequence its chance
    // to switch the controls on beneath it.
    run(2.0f);
    EXPECT_FALSE(scene.playerController->activeSelf());
    EXPECT_FALSE(inputEnabled());
    EXPECT_FALSE(crosshairEnabled());
}

TEST_F(MissionEnd, PausingWhileStartingHoldsTheControlsUntilResumed) {
    choose(0, 3);
    loadChapter();
    run(3.0f);
    scene.manager->LevelPauseFunction();
    // 3 s + 5 s goes past the 6 s hand-over. Even if the pause holds time for the keeper's full
    // 0.3 s, 7.7 s of level time have gone by, so it is the pause that keeps the controls off.
    run(5.0f);
    EXPECT_FALSE(scene.playerController->activeSelf());
    EXPECT_FALSE(inputEnabled());
    scene.manager->resume();
    runFrames(2);
    EXPECT_TRUE(scene.playerController->activeSelf());
    EXPECT_TRUE(inputEnabled());
    EXPECT_TRUE(crosshairEnabled());
    EXPECT_TRUE(interactionEnabled());
}

class MissionClock : public MissionEnd {
protected:
    void SetUp() override {
        MissionEnd::SetUp();
        // Has to be set before loadChapter(), which each test calls itself after this set-up.
        withClock = true;
    }
};

TEST_F(MissionClock, ShowsTwentyAtStartThenMinutesAndRoundedSeconds) {
    choose(0, 0);
    loadChapter();
    // Before the first step the label still shows its starting text, which does not agree with the
    // 180 s on the clock.
    EXPECT_EQ(scene.clockLabel->text, "20:00");
    EXPECT_FLOAT_EQ(scene.clock->time, 180.0f);
    // One step of a 0.4 s frame: 179.6 s left, the seconds round up to 60.
    engine.step(0.4f);
    EXPECT_NEAR(scene.clock->time, 179.6f, 1e-4f);
    EXPECT_EQ(scene.clockLabel->text, "02:60");
    // 179.6 − 0.6 = 179.0 s, which is 2 minutes and 59 seconds.
    engine.step(0.6f);
    EXPECT_EQ(scene.clockLabel->text, "02:59");
}

TEST_F(MissionClock, AtSixtyFramesASecondLosesOneFramePerRepeatOfItsInterval) {
    choose(0, 0);
    loadChapter();
    // Ten seconds are 600 frames, but the clock takes off a frame's time in just 376 of them:
    // about 6.27 s instead of 10. The 173.73 s left are 2 minutes and 53.73 seconds, shown rounded
    // as 54.
    run(10.0f);
    // 376 steps of 1/60 s: 173.73 s left.
    EXPECT_EQ(scene.clockLabel->text, "02:54");
}

TEST_F(MissionClock, FailsOnceBelowTwoSecondsWhileTheSecondsStillReadTwo) {
    choose(0, 0);
    loadChapter();
    // 2.5 and 0.5 are exact in binary floating point, so exactly 2 s remain and the limit itself
    // is tested without rounding error.
    scene.clock->time = 2.5f;
    engine.step(0.5f);
    EXPECT_EQ(scene.clockLabel->text, "00:02");
    engine.step(frame);
    EXPECT_FALSE(scene.failPanel->activeSelf()) << "exactly 2 s left is not yet expired";

    // 2.49 − 0.5 leaves 1.99 s, which still rounds to 00:02 on the label but is below the limit.
    // The failure comes with the next frame's step, not with the one that crossed 2 s.
    scene.clock->time = 2.49f;
    engine.step(0.5f);
    EXPECT_NEAR(scene.clock->time, 1.99f, 1e-4f);
    EXPECT_EQ(scene.clockLabel->text, "00:02");
    const int ads = interstitialsRequested();
    engine.step(frame);
    EXPECT_TRUE(scene.failPanel->activeSelf());
    EXPECT_EQ(scene.clockLabel->text, "00:02");
    EXPECT_EQ(interstitialsRequested(), ads + 1);
    runFrames(30);
    EXPECT_EQ(interstitialsRequested(), ads + 1);
}

TEST_F(MissionClock, KeepsCountingBelowZeroWithMinusSigns) {
    choose(0, 0);
    loadChapter();
    scene.clock->time = 0.5f;
    // 0.5 − 1.0 leaves −0.5 s; minutes and seconds both come out as −1, each printed with its own
    // sign.
    engine.step(1.0f);
    EXPECT_EQ(scene.clockLabel->text, "-01:-01");
}

TEST_F(MissionClock, CannotFailACompletedLevel) {
    stageSlots = {1};
    choose(0, 3);
    loadChapter();
    scene.clock->time = 12.0f;
    run(1.0f);
    ASSERT_NO_FATAL_FAILURE(clearLevel());
    run(ForestLevelManagerScript::completePanelDelaySeconds);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    ASSERT_GT(scene.clock->time, 2.0f);
    // At the rate of 376 counted frames in 600, these 30 s take about 18.8 s off the clock, more
    // than the 12 s it was given, so it surely passes the 2 s limit after completion.
    run(30.0f);
    EXPECT_LT(scene.clock->time, 2.0f);
    EXPECT_FALSE(scene.failPanel->activeSelf());
    EXPECT_TRUE(scene.completePanel->activeSelf());
}

TEST_F(MissionClock, WithoutALabelNeverCountsNorFails) {
    // Has to come before loadChapter(), as the scene is built without the label.
    clockHasLabel = false;
    choose(0, 0);
    loadChapter();
    run(10.0f);
    EXPECT_FLOAT_EQ(scene.clock->time, 180.0f);
    EXPECT_FALSE(scene.failPanel->activeSelf());
}

} // namespace
} // namespace vantrel::testing
