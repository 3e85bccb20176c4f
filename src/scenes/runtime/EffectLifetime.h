#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// On an effect template whose copies nobody removes (a grenade's explosion): each copy destroys
// itself `seconds` of scaled time after it is switched on.
class EffectLifetime : public engine::Behaviour {
public:
    float seconds = 1;

    void onEnable() override;
};

} // namespace vantrel
