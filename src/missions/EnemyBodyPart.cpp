/*
 * Adds to the shared head-shot count for parts not marked as body, then passes every hit to the
 * base receiver.
 */
#include "missions/EnemyBodyPart.h"

#include "missions/Vantrel_GameScoreManagerScript.h"

namespace vantrel {

void EnemyBodyPart::receiveHit(const engine::ai::EnemyHitRecord& hit) {
    if (!BodyShot) {
        ++Vantrel_GameScoreManagerScript::HeadShoot;
    }
    engine::ai::BodyPart::receiveHit(hit);
}

} // namespace vantrel
