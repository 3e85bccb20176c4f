#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/bullettime/BulletHitHandler.h"
#include "platform/kits/fps/Projectile.h"

#include <string>

namespace vantrel {

// The game's part of every strike of the player's bullets, on the bullet template: a random
// damage sent up the struck shape, blood above enemies, a bullet hole on scenery and the
// struck surface's sound. The damage
// of a shot comes from here, not from the shop's weapon tables.
//
// It also tells the bullet who fired it, since the kit's weapon names the shooter only to its
// projectiles: the player's own shapes are then never struck. Every round and every round that
// strikes an enemy is counted in ShotTally, for the level's accuracy.
class PlayerBulletHitHandler : public engine::Behaviour,
                               public engine::bullettime::BulletHitHandler,
                               public engine::fps::Projectile {
public:
    static constexpr int minDamage = 30;
    static constexpr int maxDamageExclusive = 50;
    static constexpr float bloodHeight = 2;
    static constexpr float holeLifetime = 2;

    std::string DamageMethodName = "ApplyDamage";
    std::string DoHitMethodName = "DoHit";
    // Effect templates, kept switched off in the scene; the copies are switched on.
    engine::Ref<engine::GameObject> BloodParticles;
    engine::Ref<engine::GameObject> bullet_hole;
    // Scaled seconds a blood copy lasts (the effect does not end itself).
    float bloodLifetime = 3;

    void onBulletHit(const engine::bullettime::BulletHit& hit) override;
    void setSource(engine::GameObject* source, engine::GameObject* firstSource) override;

    // The hole's scale in the chapter "w" names.
    static float holeScaleFor(int chapterIndex);

private:
    void sendDamage(engine::GameObject& struck);
    // A round counts once among the enemy strikes, however many parts it passes through.
    bool struckEnemy_ = false;
    void bleed(const engine::GameObject& struck);
    void leaveHole(const engine::bullettime::BulletHit& hit);
};

} // namespace vantrel
