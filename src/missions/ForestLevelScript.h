#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

class ForestLevelManagerScript;
class levelTriggerObjectScript;

// One level (mission) of a chapter scene: places the player, runs its stages in order and
// switches the player's controls and the current stage's enemies on and off for the manager.
class ForestLevelScript : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::GameObject> PlayerObject;
    engine::Ref<engine::GameObject> playerspawn;
    engine::Ref<engine::GameObject> PlayerController;
    std::vector<engine::Ref<engine::GameObject>> enemy;
    std::vector<engine::Ref<engine::GameObject>> LevelTriggers;
    engine::Ref<engine::Camera> playerCamera;

    // Run-time.
    engine::Ref<ForestLevelManagerScript> FLMS;
    // Stages started so far; the current stage is the one before this index.
    int LevelTriggerCounter = 0;

    static constexpr float firstStageDelaySeconds = 1.0f;
    static constexpr float controlsDelaySeconds = 5.0f;

    void InitializeGameLevelsForest(ForestLevelManagerScript& manager);
    void NextLevelTrigger();
    void LevelComplete();
    void PlayerKilledSettingFunction();
    void PlayerControllerDeActive();
    void PlayerControllerActive();
    void EnenyActive();
    void EnemyDeActive();
    engine::Camera* GetPlayerCamera() const;

    // nullptr before the first stage has started.
    levelTriggerObjectScript* currentStage() const;

private:
    engine::Routine GameTriggerActivation();
    // Its fail or complete panel is up; the completion wait still counts as play.
    bool levelOver() const;
    void startStage(int index);
    void setStageEnemiesActive(bool active);
};

} // namespace vantrel
