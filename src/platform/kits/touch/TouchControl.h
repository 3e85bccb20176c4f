#pragma once

#include "platform/core/Behaviour.h"

namespace engine {
class InputState;
struct Screen;
} // namespace engine

namespace engine::touch {

class Controls;

// An on-screen control: a behaviour on an overlay widget that turns fingers into named axes and
// buttons. While live it is known to the engine's TouchInput, which calls feed() once a frame
// before anything reads the controls. Controls do not take fingers from each other or from the
// UI: every control, and any behaviour reading the raw touches, sees every finger.
class TouchControl : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    // Reads this frame's fingers and adds to `controls`.
    virtual void feed(const InputState& input, const Screen& screen, Controls& controls) = 0;
    // Forgets any finger it follows (the kit's input is gone).
    virtual void letGo() {}
};

} // namespace engine::touch
