#include "scenes/runtime/PointerLockDuringPlay.h"

#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"

namespace vantrel {

namespace {
bool shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
} // namespace

bool PointerLockDuringPlay::wanted(const ForestLevelManagerScript& mission) {
    return !shown(mission.LevelPause) && !shown(mission.LevelFail) && !shown(mission.LevelComplete) &&
           !shown(mission.LevelsCompleteText);
}

void PointerLockDuringPlay::onStart() {
    if (pointer) {
        pointer->followsGame = true;
    }
}

void PointerLockDuringPlay::onLateUpdate() {
    engine::InputSource* input = engine::InputSource::find(engine());
    if (!manager || input == nullptr) {
        return;
    }
    const bool held = wanted(*manager);
    if (pointer) {
        pointer->MouseToggle = held;
    }
    input->state.requestPointerLock(held);
}

} // namespace vantrel
