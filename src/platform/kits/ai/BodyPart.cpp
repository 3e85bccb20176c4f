#include "platform/kits/ai/BodyPart.h"

#include "platform/core/GameObject.h"
#include "platform/kits/ai/CharacterHealth.h"

namespace engine::ai {

CharacterHealth* BodyPart::character() const { return gameObject().getComponentInParent<CharacterHealth>(); }

void BodyPart::receiveHit(const EnemyHitRecord& hit) {
    if (CharacterHealth* health = character()) {
        health->lastHitToHead = head;
        // A hit record's position is where the round struck; its attacker, when known, where it
        // came from.
        health->lastHitFrom = hit.attacker ? hit.attacker->transform().position() : hit.position + hit.normal;
        health->Deal(hit.damage * damageScale);
    }
}

} // namespace engine::ai
