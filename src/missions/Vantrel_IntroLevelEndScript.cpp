#include "missions/Vantrel_IntroLevelEndScript.h"

#include "platform/core/Engine.h"
#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

namespace vantrel {

void Vantrel_IntroLevelEndScript::onEnable() {
    // A routine of this object: switching the cut-scene off cancels it, and the next
    // activation waits the full time again.
    invoke(
        [this] {
            if (SkipButton) {
                SkipButton->setActive(true);
            }
        },
        secondsBeforeSkipButton);
}

void Vantrel_IntroLevelEndScript::JumpToMenu() {
    if (engine::SettingsStore::active().getInt(PrefKeys::firstTime) == 0) {
        Vantrel_GameConstants::InitializeFirstRun();
    }
    engine().scenes().loadScene(mainMenuScene);
}

} // namespace vantrel
