#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

// Light from its object's position in every direction, falling to nothing at `range` (world
// units): a muzzle flash, a burning barrel. Steady while enabled; after flash(seconds) it is
// lit only for that many seconds of scaled time, fading out, so a weapon just calls flash()
// on each shot. The renderer takes the nearest few lit ones (RenderList::maxPointLights).
class PointLight : public Behaviour {
public:
    Color color{1.0f, 0.75f, 0.4f, 1};
    float intensity = 1;
    float range = 6;

    void flash(float seconds);
    // The share of `intensity` shining at scaled time `now` (Time::time()): 1 while steady,
    // during a flash from 1 down to 0, then 0 until the next flash.
    float brightness(double now) const;

private:
    bool flashing_ = false;
    double flashStart_ = 0;
    float flashSeconds_ = 0;
};

} // namespace engine
