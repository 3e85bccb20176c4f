/*
 * Runs a chapter scene from entry to exit. On start it turns the stored level choice into an
 * index, switches that level's object on and passes itself to it; from then on the level and the
 * manager call each other. Failure, completion and pause swap the panels here, while the level
 * switches the player's controls and the enemies. Choice and progress live in the settings store,
 * not in this object, which is how they survive the scene reload that restarts a level or moves on
 * to the next.
 */
#include "missions/ForestLevelManagerScript.h"

#include "ads/InterstitialAds.h"
#include "frontend/SoundManager_Script.h"
#include "missions/ForestLevelScript.h"
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

// "w" is read afresh every time: the chapter map may have written it since the scene loaded.
const ChapterRow* chosenChapter() {
    return ChapterTable::find(engine::SettingsStore::active().getInt(PrefKeys::chapterIndex));
}

// A hand-edited store may hold a negative level; it was played as level 0, so it counts as 0.
int selectedLevel(const ChapterRow& chapter) { return std::max(chapter.getSelectedLevel(), 0); }

bool switchedOn(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

void ForestLevelManagerScript::onCreate() {
    // A manager of an unloaded scene reads as none, so the new scene's one takes over.
    if (!_instance) {
        _instance = this;
    }
}

void ForestLevelManagerScript::onStart() {
    levelselectedbyPlayer = pickLevel();
    if (ForestLevelScript* level = currentLevel()) {
        GameLevels[static_cast<std::size_t>(levelselectedbyPlayer)]->setActive(true);
        level->InitializeGameLevelsForest(*this);
    }
    if (!(switchedOn(LevelPause) && switchedOn(LevelFail) && switchedOn(LevelComplete))) {
        startRoutine(timescale());
    }
}

// Only brings the stored choice into range; it writes nothing back, so the store keeps its value
// even when another level is played.
int ForestLevelManagerScript::pickLevel() const {
    const ChapterRow* chapter = chosenChapter();
    if (chapter == nullptr) {
        return 0;
    }
    const int stored = chapter->getSelectedLevel();
    // With lastLevel at 9, a stored 12 becomes 9, and 0 to 9 pass unchanged.
    int level = stored > lastLevel - 1 ? lastLevel : stored;
    if (level < 0) {
        engine::Log::warning("preference \"" + std::string(chapter->selectedLevelKey) + "\" holds " +
                             std::to_string(stored) + ", below the first level; playing level 0");
        level = 0;
    }
    const int wired = static_cast<int>(GameLevels.size());
    // With 6 wired levels a choice of 9 drops to 5. An empty list is left out because wired - 1
    // would give -1; currentLevel then finds the index out of range and returns nullptr.
    if (level >= wired && wired > 0) {
        engine::Log::warning("preference \"" + std::string(chapter->selectedLevelKey) + "\" holds " +
                             std::to_string(stored) + " but this chapter has " + std::to_string(wired) +
                             " levels; playing level " + std::to_string(wired - 1));
        level = wired - 1;
    }
    return level;
}

// Gives nullptr for an index out of range, an unwired slot or an object without a
// ForestLevelScript, so callers test the result before using it.
ForestLevelScript* ForestLevelManagerScript::currentLevel() const {
    if (levelselectedbyPlayer < 0 || levelselectedbyPlayer >= static_cast<int>(GameLevels.size())) {
        return nullptr;
    }
    const engine::Ref<engine::GameObject>& object = GameLevels[static_cast<std::size_t>(levelselectedbyPlayer)];
    return object ? object->getComponent<ForestLevelScript>() : nullptr;
}

engine::Routine ForestLevelManagerScript::timescale() {
    // Real time, so it keeps going while the game is held at time scale 0.
    for (;;) {
        // While this runs, a time scale of 0 lasts about 0.3 seconds at most. What holds a paused
        // level still after that is LevelPauseFunction having switched off the enemies and the
        // player's controls, so neither part can be dropped in favour of the time scale.
        co_await engine::WaitRealSeconds{timeScaleKeeperSeconds};
        setTimeScale(1);
    }
}

void ForestLevelManagerScript::setTimeScale(float scale) const { engine().time().setTimeScale(scale); }

void ForestLevelManagerScript::PlayerKilled() {
    // The level hears of the death first, because LevelFailFunction goes on to switch the stage's
    // enemies off.
    if (ForestLevelScript* level = currentLevel()) {
        level->PlayerKilledSettingFunction();
    }
    LevelFailFunction();
}

void ForestLevelManagerScript::LevelFailFunction() {
    // A second death, or one after the complete panel has come up, ends here without another panel
    // or ad.
    if (!levelendcheck) {
        return;
    }
    levelendcheck = false;
    setActive(EnemyCounter, false);
    setActive(LevelFail, true);
    showInterstitial();
    if (ForestLevelScript* level = currentLevel()) {
        level->PlayerControllerDeActive();
    }
}

void ForestLevelManagerScript::LevelCompleteFunction() {
    // Set at once, while levelendcheck stays true for the 3 seconds of the wait. In that time
    // LevelPauseFunction already refuses to pause, but a death can still turn the level into a
    // failure.
    level_complete = true;
    startRoutine(LevelCompleteCoRoutine());
}

engine::Routine ForestLevelManagerScript::LevelCompleteCoRoutine() {
    co_await engine::WaitSeconds{completePanelDelaySeconds};
    // A failure during the wait has already ended the level.
    if (!levelendcheck) {
        co_return;
    }
    levelendcheck = false;
    showInterstitial();
    setActive(EnemyCounter, false);
    setActive(LevelComplete, true);
    if (SoundManager_Script::_instance) {
        SoundManager_Script::_instance->MissionCompleteEffect();
    }
    if (LevelComplete) {
        if (auto* rewards = LevelComplete->getComponent<Vantrel_GameLevelCompleteScript>()) {
            rewards->SetLevelComplete();
        }
    }
    if (ForestLevelScript* level = currentLevel()) {
        level->PlayerControllerDeActive();
    }
    Vantrel_GameConstants::setGamePlayerLevel(experiencePerLevel);
    bookProgress();
    Vantrel_GameConstants::levelCompleted();
}

// Compares the stored choice with the stored progress, so it has to run before ContinueNextLevel
// stores the next choice. With progress 3, finishing level 3 stores 4, and replaying level 1
// leaves 3.
void ForestLevelManagerScript::bookProgress() const {
    const ChapterRow* chapter = chosenChapter();
    if (chapter == nullptr) {
        return;
    }
    const int progress = chapter->getProgress();
    // From 9 upwards the value is pinned to 9: finishing the last level does not push it to 10,
    // and a stored 12 comes back to 9.
    if (progress > lastLevel - 1) {
        chapter->setProgress(lastLevel);
    } else if (selectedLevel(*chapter) == progress) {
        // Only finishing the highest open level opens the next one; replays change nothing.
        chapter->setProgress(progress + 1);
    }
}

void ForestLevelManagerScript::LevelPauseFunction() {
    showInterstitial();
    if (level_complete) {
        return;
    }
    // The same call pauses and resumes: with the panel already up it acts as resume.
    if (switchedOn(LevelPause)) {
        resume();
        return;
    }
    setActive(LevelPause, true);
    setActive(EnemyCounter, false);
    if (ForestLevelScript* level = currentLevel()) {
        level->PlayerControllerDeActive();
    }
    setTimeScale(0);
}

// The panel's active state is the only record of a pause. The level's starting routine also asks
// for it before giving the player control, so hiding the panel by other means counts as leaving
// the pause.
bool ForestLevelManagerScript::paused() const { return switchedOn(LevelPause); }

void ForestLevelManagerScript::resume() {
    setTimeScale(1);
    setActive(EnemyCounter, true);
    setActive(LevelPause, false);
    if (ForestLevelScript* level = currentLevel()) {
        level->PlayerControllerActive();
    }
}

void ForestLevelManagerScript::RestartLevel() {
    showInterstitial();
    // The time scale is set on the engine rather than on this scene, so a restart out of a pause
    // puts it back to 1 before loading.
    setTimeScale(1);
    engine::SceneManager& scenes = engine().scenes();
    // No choice is stored here, so the reloaded scene picks the same level again.
    scenes.loadScene(scenes.activeBuildIndex());
}

void ForestLevelManagerScript::JumpToMainMenu() {
    setTimeScale(1);
    showInterstitial();
    engine::SettingsStore::active().setInt(PrefKeys::gamePlayToWeaponScreen, 1);
    engine().scenes().loadScene("VantrelMainMenu");
}

void ForestLevelManagerScript::ContinueNextLevel() {
    const ChapterRow* chapter = chosenChapter();
    // After level 9 nothing is stored: the closing message shows for 3 seconds and the main menu
    // follows. After level 3 the choice becomes 4 and the scene reloads.
    if (chapter != nullptr && selectedLevel(*chapter) > lastLevel - 1) {
        // Needed before the routine starts, since its wait runs on game time and would not advance
        // at a scale of 0.
        setTimeScale(1);
        startRoutine(LevelsCompleteCoRoutine());
        return;
    }
    // With no chapter row there is nowhere to store a choice, and the scene is simply loaded
    // again.
    if (chapter != nullptr) {
        chapter->setSelectedLevel(selectedLevel(*chapter) + 1);
    }
    setTimeScale(1);
    // The reloaded scene's manager picks the level just stored.
    engine::SceneManager& scenes = engine().scenes();
    scenes.loadScene(scenes.activeBuildIndex());
}

engine::Routine ForestLevelManagerScript::LevelsCompleteCoRoutine() {
    setActive(LevelsCompleteText, true);
    co_await engine::WaitSeconds{chapterEndMessageSeconds};
    JumpToMainMenu();
}

// Switches the enemies back on without touching panels, time scale or controls. Their hit gates
// reopen too, through EnemyHealth::onEnable.
void ForestLevelManagerScript::ResetEnemy() {
    if (ForestLevelScript* level = currentLevel()) {
        level->EnenyActive();
    }
}

void ForestLevelManagerScript::DeactiveEnemy() {
    if (ForestLevelScript* level = currentLevel()) {
        level->EnemyDeActive();
    }
}

void ForestLevelManagerScript::showInterstitial() { InterstitialAds::requestAndShow(); }

} // namespace vantrel
