#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// Puffs a particle object now and then (a steam vent, a sparking cable): the object is switched
// off, on after `delay` seconds, off again `onSeconds` later, and so on while this behaviour's
// own object is active. Scaled time: a paused game holds the effect as it is. Sits on a parent
// of the particle object, since a routine stops with its own object.
class TimedParticles : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> particles;
    float delay = 2;
    float onSeconds = 10;

    void onStart() override;
    // Switched on again later: the cycle starts afresh.
    void onEnable() override;

private:
    void begin();
    bool started_ = false;
    engine::Routine cycle();
};

} // namespace vantrel
