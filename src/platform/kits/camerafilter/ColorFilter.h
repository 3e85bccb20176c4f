#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine {

// Tints everything the camera it sits on sees while it is enabled (night vision, a hit flash):
// the scene is multiplied by `tint`'s colour, blended in by its alpha times `strength`. A flash
// whose tint is set to a pure colour at full alpha keeps the view readable with a strength well
// below 1.
class ColorFilter : public Behaviour {
public:
    Color tint{1, 1, 1, 1};
    float strength = 1.0f;

    // The tint as it is blended in.
    Color applied() const;
};

} // namespace engine
