#pragma once

#include "platform/core/Behaviour.h"

#include <algorithm>

namespace engine {

// A red vignette over the view of the camera it sits on: 0 shows nothing, 1 is a heavily
// wounded player.
class BloodOverlay : public Behaviour {
public:
    float intensity = 0.0f;

    void setIntensity(float value) { intensity = std::clamp(value, 0.0f, 1.0f); }
};

} // namespace engine
