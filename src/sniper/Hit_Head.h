#pragma once

#include "sniper/DamageManager.h"
#include "sniper/HitReceiver.h"

namespace vantrel {

// The head shape of a gorilla.
class Hit_Head : public HitReceiver {
protected:
    void mark(DamageManager& record) override { record.isHitHeadTrue(); }
};

} // namespace vantrel
