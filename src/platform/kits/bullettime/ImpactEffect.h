#pragma once

#include "platform/core/Vec3.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::bullettime {

// Copies `effect` at `point` with its up direction along `normal`, switches the copy on (effect
// templates are kept switched off) and destroys it `lifetime` seconds of scaled time later.
GameObject& spawnImpactEffect(Engine& engine, const GameObject& effect, Vec3 point, Vec3 normal, float lifetime);

} // namespace engine::bullettime
