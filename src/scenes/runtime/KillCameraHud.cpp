/*
 * Asks each frame whether the kill camera is on duty and sets the HUD and crosshair to match. If
 * no such camera is found, both are drawn.
 */
#include "scenes/runtime/KillCameraHud.h"

#include "platform/kits/bullettime/ActionCamera.h"

namespace vantrel {

void KillCameraHud::onLateUpdate() {
    const engine::bullettime::ActionCamera* killCamera = engine::bullettime::ActionCamera::find(engine());
    const bool away = killCamera != nullptr && killCamera->onDuty();
    // The two being equal is exactly the state that needs flipping, so the canvas is touched only
    // on a change.
    if (hud && hud->enabled() == away) {
        hud->setEnabled(!away);
    }
    if (crosshair) {
        crosshair->hidden = away;
    }
}

} // namespace vantrel
