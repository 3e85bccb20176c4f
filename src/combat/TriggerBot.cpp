/*
 * Casts a ray along the view at each physics step and turns the result into attack and reload
 * requests on the player's event handler.
 */
#include "combat/TriggerBot.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace vantrel {

void TriggerBot::onStart() { events(); }

engine::fps::PlayerEventHandler* TriggerBot::events() {
    // The search repeats while the reference is empty, so a handler that appears after onStart()
    // is still found.
    if (!events_) {
        events_ = gameObject().root().getComponentInChildren<engine::fps::PlayerEventHandler>(true);
    }
    return events_.get();
}

void TriggerBot::onFixedUpdate() {
    engine::fps::PlayerEventHandler* e = events();
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine());
    if (!AutoFire || e == nullptr || world == nullptr) {
        return;
    }
    const auto hit = world->raycast(transform().position(), transform().forward());
    // Looking at nothing keeps whatever the trigger was doing.
    if (!hit) {
        return;
    }
    // A fixed or kinematic surface, or a body at 100 or farther with the default range, releases
    // the trigger.
    if (hit->body != nullptr && !hit->body->isKinematic() && hit->distance < Range) {
        e->Attack.tryStart();
        if (e->currentWeaponAmmoCount == 0 && e->currentWeaponClipCount != noReloadSpare) {
            e->Reload.tryStart();
        }
    } else {
        e->Attack.tryStop();
    }
}

} // namespace vantrel
