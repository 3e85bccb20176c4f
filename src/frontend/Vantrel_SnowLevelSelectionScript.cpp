/*
 * Puts the loading overlay up if the scene has wired one.
 */
#include "frontend/Vantrel_SnowLevelSelectionScript.h"

namespace vantrel {

void Vantrel_SnowLevelSelectionScript::GoHunt() {
    if (LoadingScreen) {
        LoadingScreen->setActive(true);
    }
}

} // namespace vantrel
