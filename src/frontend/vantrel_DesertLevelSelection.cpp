/*
 * Shows the wired loading overlay; without one, the call does nothing.
 */
#include "frontend/vantrel_DesertLevelSelection.h"

namespace vantrel {

void vantrel_DesertLevelSelection::GoHunt() {
    if (LoadingScreen) {
        LoadingScreen->setActive(true);
    }
}

} // namespace vantrel
