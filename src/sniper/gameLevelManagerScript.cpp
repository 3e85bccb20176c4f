/*
 * Takes a level from its start to its end screen. StartLevel switches on the object picked by the
 * static mode and the stored selection; later a completion or a failure ends it, and levelendcheck
 * lets only the first one to clear it act. Completion runs as a routine that waits, pays the
 * coins, moves progress on and then shows its panel, while failure acts at once. Pausing and
 * leaving both work on the current mode's controls and on the global time scale.
 */
#include "sniper/gameLevelManagerScript.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "sniper/WaveLevelScript.h"
#include "store/GameConstants.h"

#include <cstdio>

namespace vantrel {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

// The negative test comes before the cast, which would turn -1 into a huge index. With ten levels,
// index 10 gives nullptr too, so callers must expect no level.
engine::GameObject* entry(const std::vector<engine::Ref<engine::GameObject>>& levels, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) {
        return nullptr;
    }
    return levels[static_cast<std::size_t>(index)].get();
}

} // namespace

// 1500 gives "1500" and 12.5 gives "12.5", but 10000000 has eight digits and comes out as "1e+07".
std::string gameLevelManagerScript::coinsText(float coins) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(coins));
    return buffer;
}

engine::GameObject* gameLevelManagerScript::currentLevel() const {
    switch (GameConstants::modeSelected) {
    case 0:
        return entry(leveObjSniper, GameConstants::getSniperLevelSelected());
    case 1:
        return entry(leveObjAssault, GameConstants::getAssaultLevelSelected());
    default:
        return nullptr;
    }
}

WaveLevelScript* gameLevelManagerScript::currentController() const {
    engine::GameObject* level = currentLevel();
    return level != nullptr ? level->getComponent<WaveLevelScript>() : nullptr;
}

// Every mode other than 0 gets the assault controls here, whereas currentLevel knows only 0 and 1.
engine::GameObject* gameLevelManagerScript::currentControls() const {
    return GameConstants::modeSelected != 0 ? AssaultController.get() : SniperController.get();
}

void gameLevelManagerScript::StartLevel() {
    if (engine::GameObject* level = currentLevel()) {
        level->setActive(true);
    }
}

void gameLevelManagerScript::LevelCompleteActivator(engine::Transform& point, float CoinsEarned, int EnemyObjective) {
    // The object is handed over as a Ref held by the routine, because the routine still uses it
    // after its wait, when the caller's reference may no longer be good.
    startRoutine(LevelCompleteRoutine(&point.gameObject(), CoinsEarned, EnemyObjective));
}

engine::Routine gameLevelManagerScript::LevelCompleteRoutine(engine::Ref<engine::GameObject> point, float CoinsEarned,
                                                             int EnemyObjective) {
    co_await engine::WaitSeconds{bookingDelay};
    // Tested after the wait, not before it, so a failure during those two seconds wins and no
    // coins or progress are booked.
    if (!levelendcheck) {
        co_return;
    }
    // Cleared before anything is paid, so a second completion routine already waiting ends at its
    // own test and a later failure returns early.
    levelendcheck = false;
    setText(LevelCompleteObjectiveText, "Gorillas Hunted " + std::to_string(EnemyObjective));
    setText(LevelCompleteResultText, "Coins Earned " + coinsText(CoinsEarned));
    setText(LevelCompleteCoinsText, coinsText(CoinsEarned));
    if (CompleteCharacter && point) {
        CompleteCharacter->transform().setPosition(point->transform().position());
    }
    // The cast drops the fraction: 12.5 coins are shown as "12.5" but add 12 to the balance.
    GameConstants::incrementCash(static_cast<int>(CoinsEarned));
    setActive(CompleteCharacter, true);
    // The point goes off only after its position has been copied to the character that takes its
    // place.
    setActive(point, false);
    bookProgress();
    co_await engine::WaitSeconds{panelDelay};
    setActive(LevelComplete, true);
}

// Progress moves only when the finished level is the highest open one. In assault mode, finishing
// level 3 with progress 3 stores 4, while replaying level 1 leaves the 3 alone.
void gameLevelManagerScript::bookProgress() {
    if (GameConstants::modeSelected != 0) {
        if (GameConstants::levelSelected == GameConstants::getAssaultLevel()) {
            GameConstants::setAssaultLevel(GameConstants::levelSelected + 1);
        }
    } else if (GameConstants::getSniperLevelSelected() == GameConstants::getSniperLevel()) {
        GameConstants::setSniperLevel(GameConstants::levelSelected + 1);
    }
}

void gameLevelManagerScript::LevelFailActivator() {
    // The clock may still run out after the player has died.
    if (!levelendcheck) {
        return;
    }
    levelendcheck = false;
    // Shown before the controller is looked up, so the failure screen appears even when the mode
    // or selection has no level.
    setActive(LevelFail, true);
    WaveLevelScript* controller = currentController();
    if (controller == nullptr) {
        return;
    }
    controller->LevelFailDeactivateController();
    engine::GameObject* rig = controller->player();
    if (rig != nullptr && FailCharacter) {
        // Outside sniper mode the failure character stands one unit above the rig's position.
        const float rise = GameConstants::modeSelected != 0 ? 1.0f : 0.0f;
        FailCharacter->transform().setPosition(rig->transform().position() + engine::Vec3{0, rise, 0});
    }
    if (rig != nullptr) {
        rig->setActive(false);
    }
    setActive(FailCharacter, true);
    setText(LevelFailObjectiveText, " HUNT TARGET " + std::to_string(controller->enemycount));
}

void gameLevelManagerScript::ActivatePause() {
    setActive(ActionCamera, false);
    setActive(LevelPause, true);
    if (engine::GameObject* controls = currentControls()) {
        controls->setActive(false);
    }
    time().setTimeScale(0);
}

// Sets the scale to a plain 1 rather than to whatever it was before the pause.
void gameLevelManagerScript::DeActivatePause() {
    setActive(ActionCamera, true);
    setActive(LevelPause, false);
    if (engine::GameObject* controls = currentControls()) {
        controls->setActive(true);
    }
    time().setTimeScale(1);
}

void gameLevelManagerScript::HomeJump() { leave(menuBuildIndex); }

void gameLevelManagerScript::LevelRestart() { leave(gameplayBuildIndex); }

// Shared exit for going home and restarting; the loading screen is switched on before the load is
// requested.
void gameLevelManagerScript::leave(int buildIndex) {
    if (engine::GameObject* controls = currentControls()) {
        controls->setActive(false);
    }
    // The next scene never starts frozen.
    time().setTimeScale(1);
    setActive(LoadingScreen, true);
    engine().scenes().loadScene(buildIndex);
}

} // namespace vantrel
