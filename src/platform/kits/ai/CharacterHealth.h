#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace engine::ai {

// A character's health. Hits arrive through `Deal`; a subclass may gate or decorate them and then
// call `applyDamage`, which clamps, tells the character's motor and starts its death at 0.
class CharacterHealth : public Behaviour {
public:
    float Health = 100;
    float MaxHealth = 100;
    float DamageMultiplier = 1;
    bool IsTakingDamage = true;
    // The last hit a body part passed on: whether it struck the head, and where it came from
    // (for the figure's hit and death reactions).
    bool lastHitToHead = false;
    Vec3 lastHitFrom;

    // The kit's own rule: ignored while not taking damage or already dead.
    virtual void Deal(float amount);

protected:
    void applyDamage(float multipliedAmount);
};

} // namespace engine::ai
