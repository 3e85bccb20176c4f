#pragma once

#include "missions/TargetIndicatorTracker.h"

namespace vantrel {

// The indicators of one enemy; enemy templates carry it disabled until their stage binds it.
class enemyNaviagtorScript : public TargetIndicatorTracker {
public:
    static constexpr float markerOffsetPixels = 30.0f;
    static constexpr float arrowMarginPixels = 10.0f;

    enemyNaviagtorScript() : TargetIndicatorTracker(markerOffsetPixels, arrowMarginPixels) {}
};

} // namespace vantrel
