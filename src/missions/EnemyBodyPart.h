#pragma once

#include "platform/kits/ai/BodyPart.h"

namespace vantrel {

// A hit receiver on one part of an enemy. Parts not marked as body count every hit that reaches
// them as a head shot, gated or not.
class EnemyBodyPart : public engine::ai::BodyPart {
public:
    bool BodyShot = false;

    void receiveHit(const engine::ai::EnemyHitRecord& hit) override;
};

} // namespace vantrel
