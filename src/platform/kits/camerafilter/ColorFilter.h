#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

// Tints everything the camera it sits on sees while it is enabled (night vision, a hit flash):
// the scene is multiplied by `tint`'s colour, blended in by its alpha.
class ColorFilter : public Behaviour {
public:
    Color tint{1, 1, 1, 1};
};

} // namespace engine
