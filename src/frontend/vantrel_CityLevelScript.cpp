/*
 * Switches on the loading overlay when one is wired, nothing else.
 */
#include "frontend/vantrel_CityLevelScript.h"

namespace vantrel {

void vantrel_CityLevelScript::GoHunt() {
    if (LoadingScreen) {
        LoadingScreen->setActive(true);
    }
}

} // namespace vantrel
