#pragma once

#include "missions/TargetIndicatorTracker.h"

namespace vantrel {

// The indicators of a level target: no marker offset, the arrow kept well inside the border.
class LevelTriggerNavigationScript : public TargetIndicatorTracker {
public:
    static constexpr float markerOffsetPixels = 0.0f;
    static constexpr float arrowMarginPixels = 200.0f;

    LevelTriggerNavigationScript() : TargetIndicatorTracker(markerOffsetPixels, arrowMarginPixels) {}
};

} // namespace vantrel
