/*
 * Acts only on the loss of focus; nothing here resumes the mission when focus returns.
 */
#include "scenes/runtime/FocusPause.h"

#include "missions/ForestLevelManagerScript.h"
#include "platform/core/GameObject.h"

namespace vantrel {

void FocusPause::focusChanged(bool focused) {
    if (focused) {
        return;
    }
    ForestLevelManagerScript* manager = ForestLevelManagerScript::_instance.get();
    // Without a manager, after completion or while `levelendcheck` is false, the call leaves the
    // game as it is.
    if (manager == nullptr || manager->level_complete || !manager->levelendcheck) {
        return;
    }
    // An active pause panel is taken to mean the mission is paused, so the pause function is not
    // run a second time.
    const bool alreadyPaused = manager->LevelPause && manager->LevelPause->activeSelf();
    if (!alreadyPaused) {
        manager->LevelPauseFunction();
    }
}

} // namespace vantrel
