/*
 * Records the thrower and the cause, replacing whatever was set before.
 */
#include "platform/kits/fps/GrenadeProjectile.h"

#include "platform/core/GameObject.h"

namespace engine::fps {

void GrenadeProjectile::setSource(GameObject* thrower, GameObject* cause) {
    source = thrower;
    firstSource = cause;
}

} // namespace engine::fps
