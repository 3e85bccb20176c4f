#include "platform/kits/bullettime/ImpactEffect.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cmath>

namespace engine::bullettime {

namespace {
// A rotation whose up is `normal`; the forward is any direction on the surface.
Quat alongNormal(Vec3 normal) {
    const Vec3 up = normal.normalized();
    if (up.sqrLength() < 1e-12f) {
        return Quat::identity();
    }
    Vec3 side = std::abs(up.y) < 0.99f ? Vec3::up() : Vec3::right();
    const Vec3 forward = side.cross(up).normalized();
    return Quat::lookRotation(forward, up);
}
} // namespace

GameObject& spawnImpactEffect(Engine& engine, const GameObject& effect, Vec3 point, Vec3 normal, float lifetime) {
    GameObject& copy = engine.instantiate(effect, point, alongNormal(normal));
    copy.setActive(true);
    engine.destroy(copy, lifetime);
    return copy;
}

} // namespace engine::bullettime
