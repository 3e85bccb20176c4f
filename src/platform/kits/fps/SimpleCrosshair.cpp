/*
 * Decides whether the crosshair is drawn: its own switches come first, then the player's zoom and
 * death activities. Without an event handler those two cannot hide it.
 */
#include "platform/kits/fps/SimpleCrosshair.h"

#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"

namespace engine::fps {

bool SimpleCrosshair::shown() const {
    if (!isActiveAndEnabled() || hidden) {
        return false;
    }
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    const PlayerEventHandler* e = events_.get();
    if (e == nullptr) {
        return true;
    }
    return !(hideWhileZoomed && e->Zoom.active()) && !(hideWhenDead && e->Dead.active());
}

} // namespace engine::fps
