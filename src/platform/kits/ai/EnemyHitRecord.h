#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine {
class GameObject;
}

namespace engine::ai {

// What a hit on an enemy carries. The player's weapons fill in the damage only.
struct EnemyHitRecord {
    Vec3 position;
    Vec3 normal;
    float damage = 0;
    Ref<GameObject> attacker;
    Ref<GameObject> target;
    int hitType = 0;
    float reactionDelay = 0;
};

// The name under which body parts listen for hits.
inline constexpr const char* applyDamageMessage = "ApplyDamage";

} // namespace engine::ai
