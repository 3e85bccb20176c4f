#include "platform/kits/ai/BodyPart.h"

#include "platform/core/GameObject.h"
#include "platform/kits/ai/CharacterHealth.h"

namespace engine::ai {

CharacterHealth* BodyPart::character() const { return gameObject().getComponentInParent<CharacterHealth>(); }

void BodyPart::receiveHit(const EnemyHitRecord& hit) {
    if (CharacterHealth* health = character()) {
        health->Deal(hit.damage * damageScale);
    }
}

} // namespace engine::ai
