/*
 * Plays one level as a chain of stages. The manager calls InitializeGameLevelsForest, which places
 * the player without input and starts a routine that opens the first stage after 1 second and
 * gives control 5 seconds later. Later stages start through NextLevelTrigger, until the list runs
 * out and the manager is told that the level is complete. LevelTriggerCounter links these steps:
 * startStage advances it, and calls that hold or wake enemies act on the stage just before it.
 */
#include "missions/ForestLevelScript.h"

#include "missions/ForestLevelManagerScript.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/kits/fps/InteractManager.h"
#include "platform/kits/fps/PlayerInput.h"
#include "platform/kits/fps/SimpleCrosshair.h"

#include <string>

namespace vantrel {

namespace {

// T appears in no parameter, so callers must name it. A missing player or component is passed over
// silently.
template <class T>
void enableOnPlayer(const engine::Ref<engine::GameObject>& player, bool enabled) {
    if (!player) {
        return;
    }
    if (T* component = player->getComponentInChildren<T>(true)) {
        component->setEnabled(enabled);
    }
}

} // namespace

void ForestLevelScript::InitializeGameLevelsForest(ForestLevelManagerScript& manager) {
    // Set before the routine starts, because levelOver and the pause test in it both ask the
    // manager.
    FLMS = &manager;
    if (PlayerObject) {
        if (playerspawn) {
            // Position comes before activation, so the player is already at the spawn point when
            // it is switched on. Without a spawn point it stays where the scene has it.
            engine::Transform& spawn = playerspawn->transform();
            PlayerObject->transform().setPositionAndRotation(spawn.position(), spawn.rotation());
        }
        PlayerObject->setActive(true);
    }
    // No moving or firing until the first stage has had time to show itself.
    enableOnPlayer<engine::fps::PlayerInput>(PlayerObject, false);
    startRoutine(GameTriggerActivation());
}

engine::Routine ForestLevelScript::GameTriggerActivation() {
    co_await engine::WaitSeconds{firstStageDelaySeconds};
    // A level that failed or completed while it was starting stays as its panel left it.
    if (levelOver()) {
        co_return;
    }
    startStage(LevelTriggerCounter);
    co_await engine::WaitSeconds{controlsDelaySeconds};
    // Leaving pause hands control back itself; until then the pause panel keeps it.
    if (FLMS && FLMS->paused()) {
        // Built before the wait: a lambda alive across a co_await puts a type without linkage in
        // the routine's frame, which GCC rejects in a batched build.
        const engine::WaitUntil unpaused{[this] { return levelOver() || !FLMS || !FLMS->paused(); }};
        co_await unpaused;
    }
    // Asked again because the level may have ended during either wait; going on would give the
    // player control underneath the fail or complete panel.
    if (levelOver()) {
        co_return;
    }
    if (PlayerController) {
        PlayerController->setActive(true);
    }
    enableOnPlayer<engine::fps::PlayerInput>(PlayerObject, true);
    enableOnPlayer<engine::fps::SimpleCrosshair>(PlayerObject, true);
    // Switched on only here: the pause and resume functions below handle input and crosshair but
    // leave this component as it is.
    enableOnPlayer<engine::fps::InteractManager>(PlayerObject, true);
}

// Without a manager the level counts as still running.
bool ForestLevelScript::levelOver() const { return FLMS && !FLMS->levelendcheck; }

void ForestLevelScript::startStage(int index) {
    // The range test must stay first, as it guards the element access after it. On failure the
    // counter keeps its value, so currentStage still gives the previous stage.
    if (index >= static_cast<int>(LevelTriggers.size()) || !LevelTriggers[static_cast<std::size_t>(index)] ||
        !PlayerObject) {
        engine::Log::error("level \"" + gameObject().name() + "\" has no stage " + std::to_string(index) +
                           " or no player to start it with");
        return;
    }
    engine::GameObject& stageObject = *LevelTriggers[static_cast<std::size_t>(index)];
    stageObject.setActive(true);
    if (auto* stage = stageObject.getComponent<levelTriggerObjectScript>()) {
        stage->TriggerInitializer(enemy, *this, *PlayerObject);
    }
    // Advanced only after TriggerInitializer returns; until then currentStage gives the previous
    // stage, or nullptr during the first start.
    ++LevelTriggerCounter;
}

void ForestLevelScript::NextLevelTrigger() {
    // With three stages, a counter of 1 switches stage 0 off and starts stage 1, 2 moves on to
    // stage 2, and 3 completes the level, leaving the last stage's object on. It needs a started
    // stage: at counter 0 the index of the cleared one would be -1.
    if (LevelTriggerCounter < static_cast<int>(LevelTriggers.size())) {
        if (const auto& cleared = LevelTriggers[static_cast<std::size_t>(LevelTriggerCounter - 1)]) {
            cleared->setActive(false);
        }
        startStage(LevelTriggerCounter);
        return;
    }
    LevelComplete();
}

void ForestLevelScript::LevelComplete() {
    if (FLMS) {
        FLMS->LevelCompleteFunction();
    }
}

levelTriggerObjectScript* ForestLevelScript::currentStage() const {
    const int index = LevelTriggerCounter - 1;
    // Covers the second before the first stage, when the counter is 0 and the index -1.
    if (index < 0 || index >= static_cast<int>(LevelTriggers.size()) || !LevelTriggers[static_cast<std::size_t>(index)]) {
        return nullptr;
    }
    return LevelTriggers[static_cast<std::size_t>(index)]->getComponent<levelTriggerObjectScript>();
}

void ForestLevelScript::PlayerKilledSettingFunction() {
    if (levelTriggerObjectScript* stage = currentStage()) {
        stage->EnemyNavigationSystemTrigger();
    }
}

void ForestLevelScript::setStageEnemiesActive(bool active) {
    // Before the first stage there are no enemies to hold.
    levelTriggerObjectScript* stage = currentStage();
    if (stage == nullptr) {
        return;
    }
    for (const auto& spawned : stage->EnemySpawn) {
        // Empty entries are skipped, so enemies that are gone do not stop the rest from being
        // switched.
        if (spawned) {
            spawned->setActive(active);
        }
    }
}

// Serves pause, failure and completion alike; only a pause is undone, by PlayerControllerActive.
void ForestLevelScript::PlayerControllerDeActive() {
    setStageEnemiesActive(false);
    if (PlayerController) {
        PlayerController->setActive(false);
    }
    enableOnPlayer<engine::fps::PlayerInput>(PlayerObject, false);
    enableOnPlayer<engine::fps::SimpleCrosshair>(PlayerObject, false);
}

void ForestLevelScript::PlayerControllerActive() {
    // Dead enemies come back too, as bodies; their watchers have already reported them.
    setStageEnemiesActive(true);
    enableOnPlayer<engine::fps::PlayerInput>(PlayerObject, true);
    enableOnPlayer<engine::fps::SimpleCrosshair>(PlayerObject, true);
    if (PlayerController) {
        PlayerController->setActive(true);
    }
}

// This and EnemyDeActive switch the enemies alone; the player's controls keep their state.
void ForestLevelScript::EnenyActive() { setStageEnemiesActive(true); }

void ForestLevelScript::EnemyDeActive() { setStageEnemiesActive(false); }

engine::Camera* ForestLevelScript::GetPlayerCamera() const { return playerCamera.get(); }

} // namespace vantrel
