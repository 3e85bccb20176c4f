#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/DesktopControls.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Engine;
class InputSource;
} // namespace engine

namespace engine::touch {

class TouchControl;

// The touch-input kit of one engine, next to its InputSource on the object kept across loads.
// Once a frame it rebuilds the Controls from the live on-screen controls and the desktop mapping.
//
// Order: the rebuild happens the first time anything asks for the controls in a frame, and at the
// latest in this behaviour's own per-frame call. Installed before the first scene, that call is
// the first of the frame anyway; asking first (an onStart, another per-frame call) gets the same
// values, so no reader ever sees last frame's controls or a half-built set.
class TouchInput : public Behaviour {
public:
    DesktopControls desktop;
    // Called once a frame with the controls just built: a recorder reads them, a replay puts the
    // recorded ones in their place.
    std::function<void(Controls&)> afterBuild;

    // This frame's controls.
    Controls& controls();
    // The controls of the engine's kit; with no kit installed, a set where everything reads 0.
    static const Controls& of(Engine& engine);

    void onEnable() override;
    void onUpdate() override { controls(); }

    // On-screen controls join while they are live (TouchControl does this itself).
    void add(TouchControl& control);
    void remove(const TouchControl& control);
    std::size_t onScreenCount() const;

    static TouchInput* find(Engine& engine);
    // Finds it, or adds it beside the engine's InputSource (installing that too).
    static TouchInput& install(Engine& engine);

private:
    void rebuild();
    void feedSources();
    void adoptLiveControls();

    Controls controls_;
    std::int64_t builtForFrame_ = -1;
    Ref<InputSource> source_;
    std::vector<Ref<TouchControl>> onScreen_;
    std::vector<Ref<TouchControl>> feeding_;
};

} // namespace engine::touch
