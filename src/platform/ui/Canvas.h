#pragma once

#include "platform/core/Behaviour.h"

#include <vector>

namespace engine {

class Engine;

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

    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    void onEnable() override;
    void onDisable() override;

    // The canvases of `engine` that are live now, in no particular order: what the hit tests
    // look through each frame instead of walking every object of the scenes.
    static std::vector<Canvas*> live(const Engine& engine);

private:
    void leave();
    bool listed_ = false;
};

} // namespace engine
