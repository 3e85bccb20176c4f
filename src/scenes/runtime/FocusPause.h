#pragma once

namespace vantrel {

// What the game does when the player switches away from its window: a chapter mission that is
// being played pauses itself through its own pause panel, so coming back finds it paused.
class FocusPause {
public:
    static void focusChanged(bool focused);
};

} // namespace vantrel
