#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/bullettime/BulletHit.h"

namespace engine {
class GameObject;
}

namespace engine::bullettime {

// Marks what bullets look for and strike: a receiver on a collision shape (or on a parent of
// one). Bullets detect it with their look-ahead ray and tell it of every strike; the action
// camera aims at its root object. Games derive from it to turn strikes into damage.
class HitTarget : public Behaviour {
public:
    // The whole target (a character, a vehicle); none: the top of this object's hierarchy.
    // Targets that live under a level or stage object should name their own root here.
    Ref<GameObject> rootObject;
    // Copied at the point struck, switched on, and destroyed after `impactEffectLifetime`.
    Ref<GameObject> impactEffect;
    float impactEffectLifetime = 2.0f;

    GameObject& root() const;

    // A strike on this target's shape. The default is the standard handling (playImpact);
    // a subclass that adds its own reaction calls it when it wants the effect.
    virtual void onHit(const BulletHit& hit);

    // The enabled receiver on `object` or its nearest parent that has one, if any.
    static HitTarget* of(const GameObject& object);

protected:
    // Impact effect at the point struck.
    void playImpact(const BulletHit& hit);
};

} // namespace engine::bullettime
