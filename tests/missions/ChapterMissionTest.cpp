/*
 * Plays chapter missions from the loading of the scene to the next level, a restart or the return
 * to the menu. A test first sets the chapter, the stored level and, where needed, the number of
 * levels or enemies per stage, because loadChapter() builds the scene from these. It then moves
 * time forward, kills enemies and checks stages, panels, rewards and stored progress. Reloading
 * rebuilds the scene, after which the fixture's scene member refers to the new objects. Delays
 * come from the scripts' own constants, with a few frames taken off or added to test both sides.
 */
#include "missions/ChapterSceneFixture.h"

#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/LevelObjectScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/kits/ai/Waypoints.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;

class ChapterMission : public ChapterSceneFixture {
protected:
    // Kills the current stage's enemies one by one, checking its counter after each kill.
    void clearStageCountingDown(int stageIndex) {
        // The stage must have just started with no enemy killed, since the label is expected to
        // show the full number of slots. The wait is needed because the counter appears only with
        // the indicators.
        levelTriggerObjectScript& st = stage(stageIndex);
        run(levelTriggerObjectScript::indicatorDelaySeconds);
        const int slots = stageSlots[static_cast<std::size_t>(stageIndex)];
        ASSERT_EQ(scene.counterLabel->text, std::to_string(slots)) << "stage " << stageIndex;
        std::vector<GameObject*> enemies = spawned(st);
        ASSERT_EQ(static_cast<int>(enemies.size()), slots);
        for (int k = 0; k < slots; ++k) {
            // Effect starts add up over the test, so the count is taken anew before each kill to
            // show that it adds exactly one death sound.
            const int deathSounds = effectsStarted();
            kill(*enemies[static_cast<std::size_t>(k)]);
            // Gives the death time to reach the stage before its count and the label are read.
            runFrames(2);
            EXPECT_EQ(effectsStarted(), deathSounds + 1);
            EXPECT_EQ(lastEffect(), "death");
            EXPECT_EQ(st.levelEnemyCount, k + 1) << "stage " << stageIndex;
            // With three slots the label reads 2, 1 and 0 after the kills, while levelEnemyCount
            // goes 1, 2, 3.
            EXPECT_EQ(scene.counterLabel->text, std::to_string(slots - k - 1)) << "stage " << stageIndex;
        }
    }

    // Meant for chapters that are in the table: the entry found is used without a check.
    int storedProgress(int chapter) const { return ChapterTable::find(chapter)->getProgress(); }
    int storedSelected(int chapter) const { return ChapterTable::find(chapter)->getSelectedLevel(); }
};

// One stored choice and its outcome: the level index that must be played, and whether the load
// must log a warning about the stored value.
struct PickCase {
    int chapter;
    int stored;
    int played;
    bool warns;
};

TEST_F(ChapterMission, PicksTheChosenLevelCappedAtNine) {
    // Values above 9 are cut to 9 silently, as with 10 and 12, while -3 becomes 0 with a warning.
    // Chapters 7 and -1 play level 0 whatever is stored.
    const PickCase cases[] = {
        {0, 0, 0, false}, {0, 4, 4, false}, {0, 8, 8, false}, {0, 9, 9, false}, {0, 10, 9, false},
        {0, 12, 9, false}, {2, 3, 3, false}, {6, 5, 5, false}, {0, -3, 0, true}, {7, 5, 0, false},
        {-1, 5, 0, false},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", stored " + std::to_string(c.stored));
        raw().setInt(PrefKeys::rainLevelSelected, 5);  // what chapters outside 0-6 must not read
        // Comes after the write above because for chapter 0 it replaces that same value with the
        // case's own.
        choose(c.chapter, c.stored);
        // Capturing starts before the load, since the warning is logged while the manager picks
        // its level.
        engine::LogCapture log;
        loadChapter();
        EXPECT_EQ(ForestLevelManagerScript::_instance.get(), scene.manager.get());
        EXPECT_EQ(scene.manager->levelselectedbyPlayer, c.played);
        for (int i = 0; i < levelCount; ++i) {
            EXPECT_EQ(scene.manager->GameLevels[static_cast<std::size_t>(i)]->activeSelf(), i == c.played) << "level " << i;
        }
        if (c.warns) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, "\"RainLevelSelected\" holds -3"));
        } else {
            // Matches the common part of the key names, so a warning about another chapter's key
            // would be noticed as well.
            EXPECT_FALSE(log.contains(LogLevel::Warning, "Selected"));
        }
    }
}

// A stored 7 is within the cap of nine but beyond the five levels of this scene, whose last index
// is 4. Unlike the cap, this limit is reported.
TEST_F(ChapterMission, LevelBeyondTheScenesLevelsPlaysTheLastOneWithAWarning) {
    levelCount = 5;
    choose(1, 7);
    engine::LogCapture log;
    loadChapter();
    EXPECT_EQ(scene.manager->levelselectedbyPlayer, 4);
    EXPECT_TRUE(scene.manager->GameLevels[4]->activeSelf());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"DesertLevelSelected\" holds 7"));
}

TEST_F(ChapterMission, PlacesThePlayerThenStartsStageZeroAndLaterTheControls) {
    choose(0, 3);
    loadChapter();
    GameObject& player = *scene.player;
    EXPECT_TRUE(player.activeSelf());
    EXPECT_NEAR(player.transform().position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(player.transform().position().z, -20.0f, 1e-4f);
    EXPECT_NEAR(player.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(inputEnabled());

    // Stage 0 starts on the 60th frame after the load and the controls follow 300 frames later. In
    // each case the frame before is checked too, so an early start fails as well.
    runFrames(59);
    EXPECT_FALSE(stage(0).gameObject().activeSelf());
    EXPECT_EQ(playing().LevelTriggerCounter, 0);
    runFrames(1);
    EXPECT_TRUE(stage(0).gameObject().activeSelf());
    EXPECT_EQ(playing().LevelTriggerCounter, 1);
    // The counter is already 1 while stage 0 is current, so the current stage is the one at the
    // counter minus one.
    EXPECT_EQ(&currentStage(), &stage(0));

    runFrames(299);
    EXPECT_FALSE(scene.playerController->activeSelf());
    EXPECT_FALSE(inputEnabled());
    EXPECT_FALSE(crosshairEnabled());
    runFrames(1);
    EXPECT_TRUE(scene.playerController->activeSelf());
    EXPECT_TRUE(inputEnabled());
    EXPECT_TRUE(crosshairEnabled());
    EXPECT_TRUE(interactionEnabled());
}

TEST_F(ChapterMission, StageSpawnsCopiesAtItsSlotsSharingTheSlotsRoute) {
    choose(0, 2);
    loadChapter();
    run(1.0f);
    levelTriggerObjectScript& first = stage(0);
    const std::vector<GameObject*> enemies = spawned(first);
    ASSERT_EQ(enemies.size(), 2u);
    // Taken from slot 0 and expected on both enemies, because the slots of this stage share one
    // route.
    const auto* route = first.CoverAgentSetupObj[0].AIWpointsObject.get();
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        GameObject& e = *enemies[k];
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_TRUE(e.activeSelf());
        // The copies are placed at the top of the scene and not under the stage, so their
        // positions do not depend on a parent.
        EXPECT_EQ(e.parent(), nullptr);
        EXPECT_THAT(e.name(), ::testing::StartsWith("EnemyTemplate"));
        EXPECT_NE(&e, scene.enemyTemplates[0].get());
        EXPECT_NEAR(e.transform().position().x, 200.0f + static_cast<float>(k), 1e-4f);
        EXPECT_NEAR(e.transform().position().z, 30.0f, 1e-4f);
        EXPECT_NEAR(e.transform().eulerAngles().y, 180.0f, 1e-3f);
        EXPECT_EQ(e.getComponent<engine::ai::Waypoints>()->list.get(), route);
        // The copy's health script refers back to the stage that spawned it, which ties a kill to
        // the right stage.
        EXPECT_EQ(e.getComponent<EnemyHealthAnalyzerScript>()->LTOS.get(), &first);
    }
    // The templates are copied and stay inactive themselves, so a copy has to be switched on
    // separately.
    for (const auto& tmpl : scene.enemyTemplates) {
        EXPECT_FALSE(tmpl->activeSelf());
    }

    // The objective dialog: one copy per stage start, placed on the overlay.
    std::vector<LevelObjectScript*> dialogs = scene.indicatorParent->getComponentsInChildren<LevelObjectScript>(true);
    ASSERT_EQ(dialogs.size(), 1u);
    GameObject& dialog = dialogs[0]->gameObject();
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(dialogs[0]->ObjectiveText->text, "Clear area 0");
    EXPECT_NEAR(dialog.transform().localPosition().y, 132.4f, 1e-4f);
    EXPECT_NEAR(dialog.transform().localScale().x, 1.3f, 1e-6f);
    EXPECT_TRUE(dialogs[0]->LevelObjectDeactive[0]->activeSelf());
    run(LevelObjectScript::readingSeconds);
    EXPECT_FALSE(dialogs[0]->LevelObjectDeactive[0]->activeSelf());
}

TEST_F(ChapterMission, IndicatorsCounterAndAmmunitionDisplayFollowTheStageStart) {
    choose(0, 0);
    loadChapter();
    run(1.0f);
    levelTriggerObjectScript& first = stage(0);
    // Killed before the indicators: no marker for it and the counter shows one fewer.
    kill(*spawned(first)[1]);
    // Stops two frames short of the delay to show that neither the counter nor the survivor's
    // navigator is on yet. The two frames below complete it.
    run(levelTriggerObjectScript::indicatorDelaySeconds - 2 * frame);
    EXPECT_FALSE(scene.counterGroup->activeSelf());
    EXPECT_FALSE(spawned(first)[0]->getComponent<enemyNaviagtorScript>()->enabled());
    runFrames(2);
    EXPECT_TRUE(scene.counterGroup->activeSelf());
    EXPECT_EQ(scene.counterLabel->text, "1");
    EXPECT_TRUE(spawned(first)[0]->getComponent<enemyNaviagtorScript>()->enabled());
    // The enemy killed early is passed over when the indicators are set up, so its navigator stays
    // off.
    EXPECT_FALSE(spawned(first)[1]->getComponent<enemyNaviagtorScript>()->enabled());

    // One marker pair for the live enemy, one pointer pair for the stage, all beneath the dialog.
    std::vector<std::string> labels;
    for (const auto& child : scene.indicatorParent->children()) {
        if (child->name() == "OnScreenIndicator") {
            labels.push_back(child->child(0).getComponent<engine::Text>()->text);
        }
    }
    EXPECT_THAT(labels, ::testing::UnorderedElementsAre("ENEMY", "AREA 0"));
    // Two objects for the live enemy, two for the stage and the dialog make five. Being last among
    // the children keeps the dialog above the markers.
    EXPECT_EQ(scene.indicatorParent->childCount(), 5u);
    EXPECT_EQ(scene.indicatorParent->children().back()->name(), "ObjectiveDialog");

    auto* ammo = scene.player->getComponent<PlayerBulletAddScript>();
    // This delay runs from the appearance of the indicators, not from the stage start: the
    // indicator delay has already passed here and the display is still off.
    run(levelTriggerObjectScript::ammoDisplayDelaySeconds - 2 * frame);
    EXPECT_FALSE(ammo->enabled());
    runFrames(2);
    EXPECT_TRUE(ammo->enabled());
}

// The default stages hold two, three and one enemies, six kills in total. The helper stops on
// fatal failures, and the wrapper ends the test with it, as later stages would make no sense after
// that.
TEST_F(ChapterMission, StagesCountDownAndTheSixthKillCompletesTheLevel) {
    choose(0, 0);
    loadChapter();
    runUntilPlay();
    ASSERT_NO_FATAL_FAILURE(clearStageCountingDown(0));
    EXPECT_FALSE(stage(0).gameObject().activeSelf());
    EXPECT_EQ(&currentStage(), &stage(1));
    ASSERT_NO_FATAL_FAILURE(clearStageCountingDown(1));
    EXPECT_EQ(&currentStage(), &stage(2));
    EXPECT_FALSE(scene.manager->level_complete);
    ASSERT_NO_FATAL_FAILURE(clearStageCountingDown(2));
    EXPECT_TRUE(scene.manager->level_complete);
    // Earlier stages are switched off when cleared, but the last one stays active, and the counter
    // stays at 3 because no further stage starts.
    EXPECT_TRUE(stage(2).gameObject().activeSelf());
    EXPECT_EQ(playing().LevelTriggerCounter, 3);

    // Hitting the bodies again reports nothing.
    for (int s = 0; s < 3; ++s) {
        for (GameObject* e : spawned(stage(s))) {
            // A second death report from the same body would raise a stage's count above its
            // number of slots, so the counts below must still be 2, 3 and 1.
            kill(*e);
        }
    }
    runFrames(5);
    EXPECT_EQ(stage(0).levelEnemyCount, 2);
    EXPECT_EQ(stage(1).levelEnemyCount, 3);
    EXPECT_EQ(stage(2).levelEnemyCount, 1);
}

TEST_F(ChapterMission, CompletionOpensThePanelThreeSecondsLaterAndPays) {
    choose(0, 0);
    raw().setInt(PrefKeys::cash, 1000);
    raw().setInt(PrefKeys::gamePlayerLevel, 7);
    loadChapter();
    runUntilPlay();
    for (int s = 0; s < 3; ++s) {
        killStage(currentStage());
        runFrames(2);
    }
    ASSERT_TRUE(scene.manager->level_complete);
    const int adsBefore = interstitialsRequested();
    EXPECT_TRUE(inputEnabled());
    // Two frames have already passed since the last kill, so this run ends one frame short of the
    // delay, and the two frames below go just past it.
    run(ForestLevelManagerScript::completePanelDelaySeconds - 3 * frame);
    EXPECT_FALSE(scene.completePanel->activeSelf());
    EXPECT_TRUE(inputEnabled());  // the player keeps control during the wait
    EXPECT_EQ(coins(), 1000);
    EXPECT_NE(lastEffect(), "missioncomplete");
    runFrames(2);
    EXPECT_TRUE(scene.completePanel->activeSelf());
    EXPECT_EQ(lastEffect(), "missioncomplete");
    EXPECT_FALSE(scene.counterGroup->activeSelf());
    EXPECT_FALSE(scene.manager->levelendcheck);
    // Opening the panel requests exactly one interstitial; the count before the wait is the
    // baseline.
    EXPECT_EQ(interstitialsRequested(), adsBefore + 1);
    // The level pays 540 coins on top of 1000 and 40 experience on top of 7.
    EXPECT_EQ(coins(), 1540);
    EXPECT_EQ(experience(), 47);
    EXPECT_FALSE(inputEnabled());
    EXPECT_FALSE(crosshairEnabled());
    EXPECT_FALSE(scene.playerController->activeSelf());
    for (GameObject* e : spawned(currentStage())) {
        EXPECT_FALSE(e->activeSelf());
    }
}

// Here progress is the highest open level as stored before the mission, and progressAfter what
// completion must leave. The reward is in coins.
struct ProgressCase {
    int chapter;
    int selected;
    int progress;
    int progressAfter;
    int reward;
};

TEST_F(ChapterMission, CompletionPaysAndAdvancesOnlyTheHighestOpenLevel) {
    // One stage with one enemy, so a single kill completes the level.
    stageSlots = {1};
    // Progress moves only when the level played is the highest open one: 4 with 4 gives 5, while 2
    // with 5 stays 5. Nine is the ceiling, so 9 stays 9 and a stored 12 comes down to 9. In these
    // rows chapters 0 to 2 pay 540 coins and 3, 5 and 6 pay 40.
    const ProgressCase cases[] = {
        {0, 4, 4, 5, 540}, {0, 2, 5, 5, 540}, {0, 9, 9, 9, 540}, {0, 3, 12, 9, 540},
        {1, 0, 0, 1, 540}, {2, 6, 6, 7, 540}, {3, 4, 4, 5, 40}, {5, 1, 3, 3, 40}, {6, 8, 8, 9, 40},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + ", S " + std::to_string(c.selected) + ", P " +
                     std::to_string(c.progress));
        choose(c.chapter, c.selected);
        ChapterTable::find(c.chapter)->setProgress(c.progress);
        raw().setInt(PrefKeys::cash, 100);
        raw().setInt(PrefKeys::gamePlayerLevel, 0);
        loadChapter();
        run(1.0f);
        killStage(currentStage());
        run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
        ASSERT_TRUE(scene.completePanel->activeSelf());
        EXPECT_EQ(storedProgress(c.chapter), c.progressAfter);
        // Completion leaves the selected level alone; it moves on when the player continues to the
        // next level.
        EXPECT_EQ(storedSelected(c.chapter), c.selected);
        EXPECT_EQ(coins(), 100 + c.reward);
        EXPECT_EQ(experience(), 40);
    }
}

TEST_F(ChapterMission, UnknownChapterStoresNoProgress) {
    stageSlots = {1};
    // No table entry is meant to match chapter 9. Progress is set to 0 in the whole table first,
    // so a write to the wrong chapter would show up below.
    raw().setInt(PrefKeys::chapterIndex, 9);
    for (int c = 0; c < ChapterTable::count; ++c) {
        ChapterTable::find(c)->setProgress(0);
    }
    loadChapter();
    run(1.0f);
    killStage(currentStage());
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    // Experience is still paid, as it does not depend on finding the chapter.
    EXPECT_EQ(experience(), 40);
    for (int c = 0; c < ChapterTable::count; ++c) {
        EXPECT_EQ(storedProgress(c), 0) << "chapter " << c;
    }
    // Next level just plays the scene again.
    scene.manager->ContinueNextLevel();
    runFrames(1);
    EXPECT_EQ(chapterBuilds, 2);
    EXPECT_EQ(scene.manager->levelselectedbyPlayer, 0);
}

// The negative value must act as 0 at each step and not just when the level is picked: completion
// raises progress from 0 to 1, and the next level stored is 1, not -2.
TEST_F(ChapterMission, NegativeSelectedLevelCountsAsLevelZeroThroughout) {
    stageSlots = {1};
    choose(0, -3);
    ChapterTable::find(0)->setProgress(0);
    engine::LogCapture log;
    loadChapter();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"RainLevelSelected\" holds -3"));
    run(1.0f);
    killStage(currentStage());
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    EXPECT_EQ(storedProgress(0), 1);
    scene.manager->ContinueNextLevel();
    runFrames(1);
    EXPECT_EQ(storedSelected(0), 1);
    EXPECT_EQ(scene.manager->levelselectedbyPlayer, 1);
}

TEST_F(ChapterMission, NextLevelAfterLevelEightReloadsTheSceneOnLevelNine) {
    stageSlots = {1};
    choose(0, 8);
    loadChapter();
    run(1.0f);
    killStage(currentStage());
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    // Refers to the manager of the scene about to be replaced. It tests false after the reload,
    // which shows that the scene was really rebuilt.
    engine::Ref<ForestLevelManagerScript> before = scene.manager;
    // Set away from 1 so that the check after ContinueNextLevel() shows the call restoring normal
    // speed. That happens at once, while the reload needs the next frame.
    engine.time().setTimeScale(0.5f);

    scene.manager->ContinueNextLevel();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    runFrames(1);
    EXPECT_FALSE(before);
    EXPECT_EQ(chapterBuilds, 2);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), chapterBuildIndex);
    EXPECT_EQ(storedSelected(0), 9);
    EXPECT_EQ(scene.manager->levelselectedbyPlayer, 9);
    EXPECT_TRUE(scene.manager->GameLevels[9]->activeSelf());
    EXPECT_EQ(ForestLevelManagerScript::_instance.get(), scene.manager.get());
    // The end-of-level guards start fresh with the new manager; left as they were, the new level
    // could not end properly.
    EXPECT_TRUE(scene.manager->levelendcheck);
    EXPECT_FALSE(scene.manager->level_complete);
}

TEST_F(ChapterMission, AfterTheTenthLevelShowsTheMessageThenOpensTheChapterMap) {
    stageSlots = {1};
    choose(0, 9);
    loadChapter();
    run(1.0f);
    killStage(currentStage());
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    ASSERT_TRUE(scene.completePanel->activeSelf());
    // Taken after the panel has opened, so the request made for the panel is not counted again
    // below.
    const int ads = interstitialsRequested();

    scene.manager->ContinueNextLevel();
    EXPECT_TRUE(scene.chapterEndText->activeSelf());
    // During the message the scene stays and the flag for the menu is not yet written; both change
    // once the time is up.
    run(ForestLevelManagerScript::chapterEndMessageSeconds - 2 * frame);
    EXPECT_EQ(menuBuilds, 0);
    EXPECT_EQ(raw().getInt(PrefKeys::gamePlayToWeaponScreen), 0);
    runFrames(2);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(engine.scenes().active().name(), mainMenuScene);
    EXPECT_EQ(raw().getInt(PrefKeys::gamePlayToWeaponScreen), 1);
    // Level 9 is the last one, so the selection stays there instead of moving to 10.
    EXPECT_EQ(storedSelected(0), 9);
    EXPECT_EQ(interstitialsRequested(), ads + 1);
    // The menu scene brings no manager of its own, so the instance is empty once the chapter scene
    // is gone.
    EXPECT_FALSE(ForestLevelManagerScript::_instance);
}

TEST_F(ChapterMission, RestartReloadsTheSameSceneWithFreshGuards) {
    choose(0, 4);
    loadChapter();
    runUntilPlay();
    // Ends the level first, so that the guard and the hidden fail panel checked after the reload
    // come from a fresh manager.
    scene.manager->PlayerKilled();
    // Counted after the player's death, so the one extra request below belongs to RestartLevel()
    // alone.
    const int ads = interstitialsRequested();
    // Stands for a restart from a stopped game. The time scale belongs to the engine and not to
    // the scene, so RestartLevel() has to set it back itself.
    engine.time().setTimeScale(0);
    scene.manager->RestartLevel();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(interstitialsRequested(), ads + 1);
    runFrames(1);
    EXPECT_EQ(chapterBuilds, 2);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), chapterBuildIndex);
    EXPECT_TRUE(scene.manager->levelendcheck);
    EXPECT_FALSE(scene.failPanel->activeSelf());
    EXPECT_EQ(scene.manager->levelselectedbyPlayer, 4);
}

} // namespace
} // namespace vantrel::testing
