/*
 * Works with two references that may differ: the record found up the hierarchy gets the mark,
 * while damageManage, wired or taken from the root, gets the damage.
 */
#include "sniper/HitReceiver.h"

#include "platform/core/GameObject.h"
#include "platform/kits/bullettime/Bullet.h"
#include "sniper/DamageManager.h"

namespace vantrel {

void HitReceiver::onStart() {
    if (!damageManage) {
        damageManage = root().getComponent<DamageManager>();
    }
}

void HitReceiver::onHit(const engine::bullettime::BulletHit& hit) {
    if (auto* record = gameObject().getComponentInParent<DamageManager>()) {
        mark(*record);
    }
    if (audioSource && hitClip) {
        audioSource->playOneShot(hitClip);
    }
    if (damageManage && hit.bullet != nullptr) {
        const engine::bullettime::Bullet& bullet = *hit.bullet;
        // damageFrom drops the fraction: a multiplier of 1.5 and a bullet of 25 give 37, not 37.5.
        damageManage->ApplyDamage(damageFrom(bullet.damage), bullet.direction() * bullet.hitForce,
                                  bullet.origin().distance(hit.point), Suffix);
    }
    HitTarget::onHit(hit);
}

} // namespace vantrel
