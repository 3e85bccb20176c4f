#pragma once

#include "combat/playerDamageHandlerScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace vantrel {

// The assault levels' gorillas punch with "Damage", the message of the chapters' player; this
// scene's one player answers it with its own health, so an assault level is lost as a sniper
// level is.
class PunchToHealth : public engine::Behaviour {
public:
    static void declareMessages(engine::Messages<PunchToHealth>& m) { m.on("Damage", &PunchToHealth::Damage); }

    void Damage(float amount) {
        if (auto* health = gameObject().getComponent<playerDamageHandlerScript>()) {
            health->DecreaseHealth(amount);
        }
    }
};

} // namespace vantrel
