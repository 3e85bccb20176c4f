#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/Atmosphere.h"

#include <string>

namespace engine {

// The lit pass's GLSL, one program per variant. The software renderer runs every branch and
// every loop turn of a fragment shader for every pixel, so what a frame does not use (a fog
// mode, shadows, point lights) is compiled out instead of switched off by a uniform. The
// directional lights are summed per vertex (the shapes are flat-faced or finely divided), so
// a pixel pays only for fog, the shadow look-up and the point lights of its variant.
struct MeshShader {
    FogMode fog = FogMode::Off;
    bool shadows = false;
    int pointLights = 0;  // 0, 1, 2 or 4: unused slots are dark

    int key() const { return static_cast<int>(fog) * 100 + (shadows ? 10 : 0) + pointLights; }
    // The fewest slots that hold `lights` point lights.
    static int slotsFor(std::size_t lights);
    // Fog as the shaders take it (uFog): linear (unused, end, 1 / (end - start)); exponential
    // squared (density squared over ln 2, for exp2).
    static Vec3 fogTerms(const Atmosphere& a);

    std::string vertexSource() const;
    std::string fragmentSource() const;

private:
    std::string header() const;
};

} // namespace engine
