#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace engine::bullettime {

// What a bullet sounds like striking this object or anything under it: stone, metal, flesh.
// The sound plays from a short-lived object where the bullet struck, as loud as the listener's
// distance to that point allows, and outlives the bullet that made it.
class SurfaceSound : public Behaviour {
public:
    ClipRef clip;
    float volume = 0.6f;

    // Nothing without a clip, or too far away to be heard.
    void strike(Vec3 point);

    static constexpr const char* soundObjectName = "ImpactSound";
};

} // namespace engine::bullettime
