/*
 * Types the objective in a routine that ends in StartGame, whether the text ran out or was
 * skipped. ObjectiveFinish stays true while typing may go on.
 */
#include "sniper/Level1ManagerScript.h"

#include "platform/ui/Text.h"

namespace vantrel {

void Level1ManagerScript::onCreate() { ActivateObjectiveScene(); }

void Level1ManagerScript::ActivateObjectiveScene() {
    if (ObjectiveMenu) {
        ObjectiveMenu->setActive(true);
    }
    ObjectiveFinish = true;
    startRoutine(objectiveRoutine(ObjectiveTextString));
}

// Taken by value, so the coroutine owns its text across the waits.
engine::Routine Level1ManagerScript::objectiveRoutine(std::string text) {
    co_await engine::WaitSeconds{secondsBeforeTyping};
    for (const char c : text) {
        // The flag is tested after each wait, so a skip during the opening 2 s takes effect at
        // about 2.09 s.
        co_await engine::WaitSeconds{secondsPerCharacter};
        if (!ObjectiveFinish) {
            break;
        }
        if (ObjectiveText) {
            ObjectiveText->text.push_back(c);
        }
        if (GameSounds && clickSound) {
            GameSounds->playOneShot(clickSound);
        }
    }
    StartGame();
}

void Level1ManagerScript::SkipEverything() { ObjectiveFinish = false; }

void Level1ManagerScript::StartGame() {
    player = playerspawnpoint;
    if (playerspawnpoint) {
        playerspawnpoint->setActive(true);
    }
    if (extracamera) {
        extracamera->setActive(false);
    }
}

} // namespace vantrel
