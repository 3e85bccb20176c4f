#include "decorations/SurfaceSnap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/physics/PhysicsWorld.h"

namespace vantrel {

namespace {
// A direction along the surface for the decal's forward: the world's up pressed flat onto it,
// so a mark on a wall stands upright; on a floor or a ceiling, the old forward pressed flat.
engine::Vec3 alongSurface(engine::Vec3 normal, engine::Vec3 oldForward) {
    for (engine::Vec3 d : {engine::Vec3::up(), oldForward, engine::Vec3::right()}) {
        const engine::Vec3 flat = d - normal * d.dot(normal);
        if (flat.sqrLength() > 1e-4f) {
            return flat.normalized();
        }
    }
    return engine::Vec3::forward();
}
} // namespace

void SurfaceSnap::onStart() { snap(); }

bool SurfaceSnap::snap() {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine());
    if (world == nullptr) {
        return false;
    }
    engine::Transform& t = transform();
    const engine::Vec3 ahead = t.forward();
    const auto hit = world->raycast(t.position(), ahead, reach);
    if (!hit) {
        return false;
    }
    const engine::Vec3 normal = hit->normal.normalized();
    t.setPositionAndRotation(hit->point - ahead * gap, engine::Quat::lookRotation(alongSurface(normal, ahead), normal));
    return true;
}

} // namespace vantrel
