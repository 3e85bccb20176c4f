#pragma once

#include "platform/core/Vec3.h"

namespace engine {

class Engine;

// How loud a sound made somewhere in the world reaches the listener, which is the camera the
// frame is drawn with. The mixer is mono, so distance is the only cue: full volume up close,
// then falling off with the inverse of the distance, and nothing past the far limit.
class DistanceFade {
public:
    static constexpr float fullVolumeDistance = 2.0f;
    static constexpr float silentDistance = 80.0f;

    static float gain(float distance);
    // Full volume when nothing is drawing: a headless scene without a camera still hears it.
    static float gainAt(Engine& engine, Vec3 point);
};

} // namespace engine
