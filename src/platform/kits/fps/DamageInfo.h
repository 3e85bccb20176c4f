#pragma once

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::fps {

enum class DamageType { Unknown = 0, Bullet, Explosion, Impact, Fall };

// One hit on the player: how much, what dealt it (a bullet, a grenade) and what caused that
// (whoever fired it).
struct DamageInfo {
    float amount = 0;
    Ref<GameObject> source;
    Ref<GameObject> firstSource;
    DamageType type = DamageType::Unknown;
};

} // namespace engine::fps
