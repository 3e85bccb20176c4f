#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

class ForestLevelScript;

// The one mission manager of a chapter scene: picks the chosen level, owns the pause, fail and
// complete panels, books the rewards and progress of a completed level, and performs every way
// out of the scene.
class ForestLevelManagerScript : public engine::Behaviour {
public:
    // The manager of the current chapter scene; reads as none once its scene is gone.
    static inline engine::Ref<ForestLevelManagerScript> _instance;

    // Scene-wired.
    std::vector<engine::Ref<engine::GameObject>> GameLevels;
    engine::Ref<engine::GameObject> LevelComplete;
    engine::Ref<engine::GameObject> LevelFail;
    engine::Ref<engine::GameObject> LevelPause;
    engine::Ref<engine::GameObject> EnemyCounter;
    engine::Ref<engine::GameObject> LevelsCompleteText;

    // Run-time.
    int levelselectedbyPlayer = 0;
    bool level_complete = false;
    // True until the level fails or completes; whichever comes first clears it and wins.
    bool levelendcheck = true;

    static constexpr int lastLevel = 9;
    static constexpr int experiencePerLevel = 40;
    static constexpr float completePanelDelaySeconds = 3.0f;
    static constexpr float chapterEndMessageSeconds = 3.0f;
    static constexpr float timeScaleKeeperSeconds = 0.3f;

    void onCreate() override;
    void onStart() override;

    void PlayerKilled();
    void LevelFailFunction();
    void LevelCompleteFunction();
    void LevelPauseFunction();
    void resume();
    void RestartLevel();
    void JumpToMainMenu();
    void ContinueNextLevel();
    void ResetEnemy();
    void DeactiveEnemy();
    void showInterstitial();

    engine::Routine LevelCompleteCoRoutine();
    engine::Routine LevelsCompleteCoRoutine();
    engine::Routine timescale();

    // Whether the pause panel is up.
    bool paused() const;
    // The level being played; nullptr before scene entry has picked it.
    ForestLevelScript* currentLevel() const;

private:
    int pickLevel() const;
    void bookProgress() const;
    void setTimeScale(float scale) const;
};

} // namespace vantrel
