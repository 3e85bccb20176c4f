#pragma once

#include "platform/core/Behaviour.h"
#include "platform/kits/ai/EnemyHitRecord.h"

namespace engine::ai {

class CharacterHealth;

// A hit receiver on one part of a character (head, torso, limbs). Hits arrive as the named
// message "ApplyDamage" with an EnemyHitRecord; the part scales the damage and passes it to the
// character's health.
class BodyPart : public Behaviour {
public:
    float damageScale = 1;
    // The head: a killing hit here plays the head death.
    bool head = false;

    template <class T>
    static void declareMessages(Messages<T>& m) {
        m.on(applyDamageMessage, &BodyPart::receiveHit);
    }

    virtual void receiveHit(const EnemyHitRecord& hit);

protected:
    CharacterHealth* character() const;
};

} // namespace engine::ai
