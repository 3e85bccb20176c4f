#include "sniper/gameLevelManagerScript.h"

namespace vantrel {

void gameLevelManagerScript::LevelFailActivator() {
    // The clock may still run out after the player has died.
    if (!levelendcheck) {
        return;
    }
    levelendcheck = false;
    if (LevelFail) {
        LevelFail->setActive(true);
    }
}

} // namespace vantrel
