#pragma once

#include "platform/core/Behaviour.h"
#include "platform/input/InputState.h"
#include "platform/input/UiFocus.h"
#include "platform/input/UiPointer.h"

namespace engine {

class Engine;

// The player's input as the engine's behaviours see it: one per engine, on a root object that
// survives scene loads. The desktop loop hands `state` to SdlInput; tests and scripted runs feed
// it directly. Each frame it runs the UI pointer and the controller's focus over the overlay
// canvases. Installed before any scene is loaded, it is first on the per-frame list, so presses
// and clicks of a frame happen before the game's own per-frame calls see it.
class InputSource : public Behaviour {
public:
    InputState state;
    UiPointer pointer;
    UiFocus focus;
    // Off: the overlay UI ignores fingers and the controller (a cut-scene that must not be
    // clicked through).
    bool pointerEnabled = true;

    void onUpdate() override;

    // The engine's input, if installed.
    static InputSource* find(Engine& engine);
    // Finds it, or creates the root object "Input" kept across loads and puts it there.
    static InputSource& install(Engine& engine);
};

} // namespace engine
