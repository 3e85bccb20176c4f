#pragma once

#include "platform/core/Vec2.h"
#include "platform/input/SdlInput.h"

#include <SDL2/SDL_events.h>

#include <vector>

namespace engine {
class Engine;
}

namespace vantrel::testing {

// Plays a headless engine the way the desktop does: every frame SdlInput starts it (granting the
// pointer lock the game asked for, as there is no window), the frame's SDL events go through
// SdlInput, and the engine steps 1/60 s. Points are reference pixels (1920 × 1080, origin at the
// bottom left), as the UI is laid out.
class DesktopDriver {
public:
    static constexpr float frame = 1.0f / 60.0f;

    explicit DesktopDriver(engine::Engine& engine);

    void frames(int count);
    void seconds(float seconds);

    // Queued for the next frame.
    void key(SDL_Scancode code, bool down);
    // Down in one frame, up in the next.
    void tapKey(SDL_Scancode code);
    void mouseButton(Uint8 button, bool down, engine::Vec2 at);
    // A click: down in one frame, up in the next, at the same point.
    void click(engine::Vec2 at);
    // Moves the mouse to `at`, reporting `moved` as its relative motion.
    void mouseMove(engine::Vec2 at, engine::Vec2 moved);
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 at);

    engine::InputState& state() { return input_.state(); }

private:
    int windowX(engine::Vec2 at) const;
    int windowY(engine::Vec2 at) const;

    engine::Engine& engine_;
    engine::SdlInput input_;
    std::vector<SDL_Event> pending_;
};

} // namespace vantrel::testing
