#pragma once

#include "sniper/DamageManager.h"
#include "sniper/HitReceiver.h"

namespace vantrel {

// The body shape of a gorilla.
class Hit_Body : public HitReceiver {
protected:
    void mark(DamageManager& record) override { record.isHitBodyTrue(); }
};

} // namespace vantrel
