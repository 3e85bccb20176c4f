#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace vantrel {

class WaveLevelScript;

// The one level manager of the second mode's gameplay scene: switches the chosen level on when
// the intro has landed, books a completion 2 s after the last kill (first of completion and
// failure wins), shows the failure screen, pauses, and leaves or restarts the scene with the time
// scale back at 1.
class gameLevelManagerScript : public engine::Behaviour {
public:
    static constexpr int menuBuildIndex = 1;
    static constexpr int gameplayBuildIndex = 2;
    static constexpr float bookingDelay = 2.0f;
    static constexpr float panelDelay = 7.0f;

    std::vector<engine::Ref<engine::GameObject>> leveObjSniper;
    std::vector<engine::Ref<engine::GameObject>> leveObjAssault;
    engine::Ref<engine::GameObject> CompleteCharacter;
    engine::Ref<engine::GameObject> FailCharacter;
    engine::Ref<engine::Text> LevelCompleteObjectiveText;
    engine::Ref<engine::Text> LevelCompleteResultText;
    engine::Ref<engine::Text> LevelCompleteCoinsText;
    engine::Ref<engine::Text> LevelFailObjectiveText;
    engine::Ref<engine::GameObject> LevelComplete;
    engine::Ref<engine::GameObject> LevelFail;
    engine::Ref<engine::GameObject> LevelPause;
    engine::Ref<engine::GameObject> ActionCamera;
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::GameObject> AssaultController;
    engine::Ref<engine::GameObject> SniperController;

    void StartLevel();
    void LevelCompleteActivator(engine::Transform& point, float CoinsEarned, int EnemyObjective);
    void LevelFailActivator();
    void ActivatePause();
    void DeActivatePause();
    void HomeJump();
    void LevelRestart();

    // False once the level has ended; whichever of failure and completion comes first wins.
    bool levelEndPending() const { return levelendcheck; }
    // The level object of the current mode and stored selection; none for another mode value.
    engine::GameObject* currentLevel() const;

    // A float as the completion screen writes it: up to seven significant digits, no trailing zeros.
    static std::string coinsText(float coins);

private:
    engine::Routine LevelCompleteRoutine(engine::Ref<engine::GameObject> point, float CoinsEarned, int EnemyObjective);
    void bookProgress();
    WaveLevelScript* currentController() const;
    engine::GameObject* currentControls() const;
    void leave(int buildIndex);

    bool levelendcheck = true;
};

} // namespace vantrel
