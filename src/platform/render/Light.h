#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

// A directional light (the sun): it shines along its object's forward direction.
class Light : public Behaviour {
public:
    Color color = Color::white();
    float intensity = 1.0f;
};

} // namespace engine
