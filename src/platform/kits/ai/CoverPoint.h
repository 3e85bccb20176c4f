#pragma once

#include "platform/core/Behaviour.h"

namespace engine::ai {

// Marks a piece of scenery enemies can duck behind. Its object's position is the middle of the
// cover; `radius` is how far its side reaches from there.
class CoverPoint : public Behaviour {
public:
    float radius = 1.0f;
};

} // namespace engine::ai
