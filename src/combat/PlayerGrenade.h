#pragma once

#include "platform/core/Ref.h"
#include "platform/kits/fps/GrenadeProjectile.h"
#include "platform/kits/fps/Timer.h"

#include <string>

namespace engine {
class Rigidbody;
}

namespace vantrel {

// The player's hand grenade: thrown by the kit's grenade thrower, it flies under physics and,
// once its fuse has burnt down, blasts every enemy in an upward sweep around it with a full hit
// each (no falloff), then disappears. The player is never hurt by it.
//
// On the template its body and collider come before this behaviour, so the body is in the world
// when the throw is given.
class PlayerGrenade : public engine::fps::GrenadeProjectile {
public:
    float LifeTime = 3;
    float RigidbodyForce = 10;
    float RigidbodySpin = 0;
    engine::Ref<engine::GameObject> ObjectSpawn;
    std::string DamageMethodName = "ApplyDamage";
    std::string DoHitMethodName = "DoHit";

    static constexpr float blastRadius = 10;
    static constexpr float blastPush = 15;
    static constexpr int minDamage = 500;
    static constexpr int maxDamageExclusive = 1000;
    static constexpr float launchScale = 3;

    void Explode();
    // Grenades are drawn smaller in the chapters whose scenes are built at a smaller scale.
    static float displayScale(int chapterIndex);

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void throwIt();
    void blast(engine::GameObject& touched, engine::Rigidbody* body);

    engine::Ref<engine::Rigidbody> body_;
    engine::fps::Timer fuse_;
};

} // namespace vantrel
