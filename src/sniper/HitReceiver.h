#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/kits/bullettime/HitTarget.h"

namespace vantrel {

class DamageManager;

// A collision shape of a gorilla that bullets of the bullet-time kit strike: marks where the hit
// landed, plays its clip, hands `DamageMult` times the bullet's damage to the damage record and
// then lets the kit show its impact. `Hit_Body` and `Hit_Head` differ in the mark only.
class HitReceiver : public engine::bullettime::HitTarget {
public:
    int Suffix = 0;
    float DamageMult = 1;
    // None: the record on the root object, taken when the receiver first runs.
    engine::Ref<DamageManager> damageManage;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipRef hitClip;

    void onHit(const engine::bullettime::BulletHit& hit) override;
    void onStart() override;

    // The damage one bullet of `bulletDamage` does through this receiver.
    int damageFrom(float bulletDamage) const { return static_cast<int>(DamageMult * bulletDamage); }

protected:
    virtual void mark(DamageManager& record) = 0;
};

} // namespace vantrel
