#pragma once

#include "platform/core/Color.h"

namespace engine {

enum class FogMode { Off, Linear, Exponential };

// The sun's shadow map: one square depth picture from the first directional light, reaching
// `distance` world units from its centre near the camera (at least seven eighths of that from
// the camera itself); shadows thin out towards its edge.
struct SunShadows {
    bool enabled = true;
    int resolution = 1024;  // texels along each side
    float distance = 30.0f;
    // How much of the sun's light a shadow takes away (0: none, 1: all of it).
    float strength = 0.65f;
};

// Sky, ambient light, fog and sun shadows of a scene.
struct Atmosphere {
    // The sky at the horizon (and wherever nothing is drawn).
    Color skyColor{0.53f, 0.68f, 0.86f, 1};
    // The sky straight up, blended in towards the top by its alpha: alpha 0 leaves one flat
    // sky colour.
    Color zenithColor{0.53f, 0.68f, 0.86f, 0};
    Color ambientColor{0.35f, 0.37f, 0.42f, 1};
    FogMode fog = FogMode::Off;
    Color fogColor{0.6f, 0.65f, 0.7f, 1};
    // Exponential: visibility falls as exp(-(density * distance)^2).
    float fogDensity = 0.01f;
    // Linear: clear until `fogStart`, fully fogged from `fogEnd` on (world units from the camera).
    float fogStart = 20.0f;
    float fogEnd = 300.0f;
    SunShadows shadows;
};

} // namespace engine
