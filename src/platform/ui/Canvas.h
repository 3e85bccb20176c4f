#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// The root of a tree of widgets. An overlay canvas places its widgets in screen pixels with the
// origin at the bottom left; a world-space canvas is a sheet in the 3D scene (an enemy's floating
// numbers and health bar). Widgets are drawn in tree order, so later siblings cover earlier ones.
class Canvas : public Behaviour {
public:
    enum class Mode { ScreenOverlay, WorldSpace };
    Mode mode = Mode::ScreenOverlay;
    // Overlays with a higher order are drawn on top.
    int sortOrder = 0;
    // False for a HUD that is played, not browsed: the controller's focus never lands on its
    // widgets (they still cover what lies under them).
    bool controllerFocus = true;
};

} // namespace engine
