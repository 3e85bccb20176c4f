/*
 * Finds the receiver responsible for a struck object and gives it the default reaction, an impact
 * effect at the point struck.
 */
#include "platform/kits/bullettime/HitTarget.h"

#include "platform/core/GameObject.h"
#include "platform/kits/bullettime/ImpactEffect.h"

namespace engine::bullettime {

GameObject& HitTarget::root() const {
    if (GameObject* wired = rootObject.get()) {
        return *wired;
    }
    return gameObject().root();
}

void HitTarget::onHit(const BulletHit& hit) { playImpact(hit); }

void HitTarget::playImpact(const BulletHit& hit) {
    if (const GameObject* effect = impactEffect.get()) {
        spawnImpactEffect(engine(), *effect, hit.point, hit.normal, impactEffectLifetime);
    }
}

HitTarget* HitTarget::of(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (HitTarget* t : o->getComponents<HitTarget>()) {
            // A disabled receiver is passed over and the search goes on upward, so one on a parent
            // can answer for the shape instead.
            if (t->enabled()) {
                return t;
            }
        }
    }
    return nullptr;
}

} // namespace engine::bullettime
