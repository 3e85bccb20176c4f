#pragma once

#include "platform/kits/fps/SimpleCrosshair.h"

namespace vantrel {

// The kit's crosshair, tinted red while the view is on an enemy. The tint is the colour the kit
// draws the crosshair in, white until told otherwise.
class TintedCrosshair : public engine::fps::SimpleCrosshair {
public:
    void RedColorOfCursor() { color = engine::Color::red(); }
    void WhiteColorOfCursor() { color = engine::Color::white(); }
};

} // namespace vantrel
