/*
 * Passes the clip's finish event on to GSM and does nothing when GSM is unset.
 */
#include "sniper/animResponserScriptPlayer.h"

#include "sniper/GameSceneManager.h"

namespace vantrel {

void animResponserScriptPlayer::SceneFinish() {
    if (GSM) {
        GSM->StartParashoot();
    }
}

} // namespace vantrel
