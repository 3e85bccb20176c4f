#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace vantrel {

// Turns its object a fixed angle every frame (a fan, a radar dish, a pickup): about `axis` in
// the object's own space, or about the world's vertical. The rate is per frame, so it shows
// 60 times `degreesPerFrame` a second at 60 fps; a frame of time scale 0 (a paused game) does
// not turn it.
class Spinner : public engine::Behaviour {
public:
    engine::Vec3 axis = engine::Vec3::up();
    bool worldVertical = false;
    float degreesPerFrame = 1;

    void onUpdate() override;
};

} // namespace vantrel
