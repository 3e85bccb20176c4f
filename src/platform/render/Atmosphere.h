#pragma once

#include "platform/core/Color.h"

namespace engine {

enum class FogMode { Off, Linear, Exponential };

// Sky, ambient light and fog of a scene.
struct Atmosphere {
    Color skyColor{0.53f, 0.68f, 0.86f, 1};
    Color ambientColor{0.35f, 0.37f, 0.42f, 1};
    FogMode fog = FogMode::Off;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    // Exponential: visibility falls as exp(-(density * distance)^2).
    float fogDensity = 0.01f;
    // Linear: clear until `fogStart`, fully fogged from `fogEnd` on (world units from the camera).
    float fogStart = 20.0f;
    float fogEnd = 300.0f;
};

} // namespace engine
