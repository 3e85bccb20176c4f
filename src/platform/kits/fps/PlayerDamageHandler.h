#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/DamageInfo.h"
#include "platform/kits/fps/PlayerEventListener.h"
#include "platform/kits/fps/Timer.h"

#include <vector>

namespace engine {
class Collider;
}

namespace engine::fps {

class PlayerEventHandler;

// The player's health and death. Hits arrive as the named message "Damage" with an amount, or
// as a damage record from the kit's own sources; at 0 the player dies, at once with InstaKill,
// otherwise after a random delay between the two death delays. Keeps the event handler's health
// values and its `dead` flag, and takes fall damage from hard landings.
//
// A game's handler derives from this, overrides what it adds to and calls the base; it answers
// "Damage" too. Overriding one Damage overload hides the other: override both, or add
// `using PlayerDamageHandler::Damage;`.
class PlayerDamageHandler : public Behaviour, public PlayerEventListener {
public:
    float MaxHealth = 100;
    float CurrentHealth = 100;
    float MinDeathDelay = 0;
    float MaxDeathDelay = 0;
    bool InstaKill = false;
    // The player's own colliders (hit boxes); filled from the player's tree when left empty.
    std::vector<Ref<Collider>> Colliders;
    // Landing faster than this (metres per second) hurts, by this much per metre per second over.
    float FallDamageSpeed = 15;
    float FallDamagePerSpeed = 10;

    template <class T>
    static void declareMessages(Messages<T>& m) {
        m.on("Damage", static_cast<void (PlayerDamageHandler::*)(float)>(&PlayerDamageHandler::Damage));
    }

    // Wraps the amount into a record without a source, of type Unknown.
    virtual void Damage(float amount);
    virtual void Damage(const DamageInfo& damage);
    // The death sequence: stops what the player was doing and starts the Dead activity.
    virtual void Die();
    // Back to full health and alive.
    virtual void Reset();

    // The source of the last hit that counted.
    GameObject* lastSource() const { return lastSource_.get(); }
    bool deathPending() const { return deathTimer_.pending(); }
    PlayerEventHandler* events();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onRegistered(PlayerEventHandler& events) override;

private:
    void publishHealth();
    void fallImpact(float speed);

    Ref<PlayerEventHandler> events_;
    Ref<GameObject> lastSource_;
    Timer deathTimer_;
};

} // namespace engine::fps
