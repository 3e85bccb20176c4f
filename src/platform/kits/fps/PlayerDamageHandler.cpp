/*
 * Keeps the player's health, turns damage and hard landings into losses, and carries out death and
 * revival through the event handler's Dead activity. Every health change made here is copied to
 * the handler. Death may follow the fatal hit after a random delay, so zero health and Dead are
 * separate moments.
 */
#include "platform/kits/fps/PlayerDamageHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

#include <algorithm>

namespace engine::fps {

PlayerEventHandler* PlayerDamageHandler::events() {
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    return events_.get();
}

void PlayerDamageHandler::onCreate() {
    // A list filled in beforehand is kept as it is.
    if (!Colliders.empty()) {
        return;
    }
    // The controller's capsule moves the player; the hit boxes are everything else.
    for (Collider* c : gameObject().getComponentsInChildren<Collider>(true)) {
        if (dynamic_cast<CharacterController*>(c) == nullptr) {
            Colliders.emplace_back(c);
        }
    }
}

void PlayerDamageHandler::onEnable() {
    if (PlayerEventHandler* e = events()) {
        e->registerListener(*this);
    }
}

void PlayerDamageHandler::onDisable() {
    if (PlayerEventHandler* e = events()) {
        e->unregisterListener(*this);
    }
}

void PlayerDamageHandler::onRegistered(PlayerEventHandler& e) {
    e.FallImpact.connect(*this, [this](float speed) { fallImpact(speed); });
    // Gives a newly joined handler the current values without waiting for the first hit.
    publishHealth();
}

void PlayerDamageHandler::Damage(float amount) { Damage(DamageInfo{amount, {}, {}, DamageType::Unknown}); }

void PlayerDamageHandler::Damage(const DamageInfo& damage) {
    // Further hits during the death delay are ignored, so they cannot restart the timer.
    if (CurrentHealth <= 0) {
        return;
    }
    lastSource_ = damage.source;
    // A negative amount heals, up to the maximum.
    CurrentHealth = std::min(CurrentHealth - damage.amount, MaxHealth);
    publishHealth();
    if (CurrentHealth > 0) {
        return;
    }
    if (InstaKill) {
        Die();
        return;
    }
    // Sorted here, so the two limits may be set in either order.
    const float delay = random().range(std::min(MinDeathDelay, MaxDeathDelay), std::max(MinDeathDelay, MaxDeathDelay));
    deathTimer_.start(*this, delay, [this] { Die(); });
}

void PlayerDamageHandler::Die() {
    PlayerEventHandler* e = events();
    if (e == nullptr || e->Dead.active()) {
        return;
    }
    // Stops go through the usual conditions and may be refused; Crouch, for one, can stay active
    // under a low ceiling.
    for (Activity* a : {&e->Attack, &e->Reload, &e->Zoom, &e->Run, &e->Jump, &e->Crouch, &e->Interact}) {
        a->tryStop();
    }
    e->movementInput = {};
    e->Dead.tryStart();
    // Copied from the activity and not simply set to true, because a start condition may refuse.
    e->dead = e->Dead.active();
}

void PlayerDamageHandler::Reset() {
    // A death still pending from the last fatal hit would otherwise strike the revived player.
    deathTimer_.cancel();
    CurrentHealth = MaxHealth;
    lastSource_.reset();
    if (PlayerEventHandler* e = events()) {
        e->Dead.tryStop();
        e->dead = e->Dead.active();
    }
    publishHealth();
}

void PlayerDamageHandler::publishHealth() {
    if (PlayerEventHandler* e = events()) {
        e->health = CurrentHealth;
        e->maxHealth = MaxHealth;
    }
}

void PlayerDamageHandler::fallImpact(float speed) {
    // Only the excess hurts: with a threshold of 10 and 5 damage per unit of speed, landing at 12
    // costs 10.
    if (speed > FallDamageSpeed && FallDamagePerSpeed > 0) {
        Damage(DamageInfo{(speed - FallDamageSpeed) * FallDamagePerSpeed, {}, {}, DamageType::Fall});
    }
}

} // namespace engine::fps
