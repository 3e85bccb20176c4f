#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/Projectile.h"

namespace engine::fps {

// The base of a thrown grenade: it knows who threw it. The flight, the fuse and the blast are
// the game's grenade, which derives from this.
class GrenadeProjectile : public Behaviour, public Projectile {
public:
    Ref<GameObject> source;
    Ref<GameObject> firstSource;

    void setSource(GameObject* thrower, GameObject* cause) override;
};

} // namespace engine::fps
