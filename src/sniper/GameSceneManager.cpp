/*
 * Carries a level's intro from the first text to the landing. Creation switches on the level's
 * scenery and starts a timed routine, which offers skip and then hands the conversation to the
 * writer. The play button starts the jump animation, while skip sends the parachute off at once;
 * parachootReached then starts the level. Level and mode are read from GameConstants at each step,
 * not kept here.
 */
#include "sniper/GameSceneManager.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "sniper/DialogCreatorObjSecript.h"
#include "sniper/gameLevelManagerScript.h"
#include "sniper/movetoApointScript.h"
#include "store/GameConstants.h"

#include <string>

namespace vantrel {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}

// Gives null for an index outside the list, so callers test the pointer instead of the index.
engine::GameObject* entry(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

} // namespace

int GameSceneManager::conversationIndex(int level, int mode) {
    // Level 2 gives entry 2 in mode 0 and entry 2 + 6 = 8 in any other mode.
    return mode == 0 ? level : level + assaultConversationsFrom;
}

void GameSceneManager::onCreate() {
    if (LevelText) {
        // Levels count from 0 in the code and from 1 on screen.
        LevelText->text = "LEVEL " + std::to_string(GameConstants::levelSelected + 1);
    }
    setActive(SkipButton, false);
    setActive(PlayButton, false);
    if (engine::GameObject* scenery = entry(LevelGameObjects, GameConstants::levelSelected)) {
        scenery->setActive(true);
    }
    startRoutine(dialogRoutine());
}

engine::Routine GameSceneManager::dialogRoutine() {
    co_await engine::WaitSeconds{skipOfferedAfter};
    setActive(SkipButton, true);
    co_await engine::WaitSeconds{conversationAfterSkip};
    // Reached 6 s after creation, 2 + 4. An index outside MC1 starts no conversation and leaves
    // the buttons as they are.
    const int index = conversationIndex(GameConstants::levelSelected, GameConstants::modeSelected);
    // A skip before the conversation began has put the writer away for good.
    if (DCOS && DCOS->gameObject().activeInHierarchy() && index >= 0 && static_cast<std::size_t>(index) < MC1.size()) {
        DCOS->StartConversation(MC1[static_cast<std::size_t>(index)], *this);
    }
}

void GameSceneManager::activatePlayButton() {
    setActive(SkipButton, false);
    setActive(PlayButton, true);
}

void GameSceneManager::stopDialog() {
    if (DCOS) {
        DCOS->setEnabled(false);
        // Switching its object off also stops the typing.
        DCOS->gameObject().setActive(false);
    }
}

void GameSceneManager::PlayButtonEvent() {
    // The writer is put away first, so a conversation still being typed does not run on into the
    // jump.
    stopDialog();
    setActive(PlayButton, false);
    StartJump();
}

void GameSceneManager::StartJump() {
    if (!ScenePlayer) {
        return;
    }
    // Only the animator's flag is set; this method does not itself go on to StartParashoot.
    if (auto* animator = ScenePlayer->getComponent<engine::Animator>()) {
        animator->setBool(jumpParameter, true);
    }
}

void GameSceneManager::SkipButtonEvent() {
    stopDialog();
    StartParashoot();
}

void GameSceneManager::StartParashoot() {
    setActive(SkipButton, false);
    setActive(PlayButton, false);
    engine::GameObject* start = entry(gameSpawners, GameConstants::levelSelected);
    engine::GameObject* landing = entry(gameGoals, GameConstants::levelSelected);
    if (parashoot && start != nullptr && landing != nullptr) {
        if (auto* mover = parashoot->getComponent<movetoApointScript>()) {
            // The mover gets its two ends before the parachute is switched on below. If one of
            // them is absent, the parachute still appears, but without a course set here.
            mover->ObjectSetter(*start, *landing, *this);
        }
    }
    setActive(parashoot, true);
    setActive(AeroPlane, false);
}

void GameSceneManager::parachootReached() {
    if (GLMS) {
        GLMS->StartLevel();
    }
    setActive(parashoot, false);
}

} // namespace vantrel
