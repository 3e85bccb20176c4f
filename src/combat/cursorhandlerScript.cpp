/*
 * Casts a ray from the aim object every frame and picks the crosshair's tint from the tag of what
 * it meets.
 */
#include "combat/cursorhandlerScript.h"

#include "combat/TintedCrosshair.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace vantrel {

void cursorhandlerScript::onStart() { crosshair_ = gameObject().getComponent<TintedCrosshair>(); }

void cursorhandlerScript::onUpdate() {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine());
    if (!crosshair_ || !originofraycast || world == nullptr) {
        return;
    }
    const engine::Transform& aim = originofraycast->transform();
    // An enemy beyond 200 units counts as no hit, so the crosshair keeps its last colour.
    const auto hit = world->raycast(aim.position(), aim.forward(), rayLength);
    if (!hit) {
        return;
    }
    if (hit->object->compareTag("Enemy")) {
        crosshair_->RedColorOfCursor();
    } else {
        crosshair_->WhiteColorOfCursor();
    }
}

} // namespace vantrel
