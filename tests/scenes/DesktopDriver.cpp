/*
 * Turns calls in reference pixels into SDL events and feeds them to the engine frame by frame. The
 * event methods only queue into pending_; nothing reaches the game until frames() runs, directly
 * or through seconds(), tapKey() or click(). The conversions flip the y axis, because SDL counts
 * from the top.
 */
#include "scenes/DesktopDriver.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

#include <cmath>

namespace vantrel::testing {

DesktopDriver::DesktopDriver(engine::Engine& engine)
    : engine_(engine), input_(engine::InputSource::install(engine).state, engine.screen()) {}

// The order matters: beginFrame opens the frame's input, the events fill it, and the step lets the
// game read it. The whole queue goes into the first frame and is then emptied, so later frames
// don't replay it. A count of 0 leaves it waiting.
void DesktopDriver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        input_.beginFrame();
        for (const SDL_Event& e : pending_) {
            input_.handleEvent(e);
        }
        pending_.clear();
        engine_.step(frame);
    }
}

// Rounds to the nearest frame, so 0.1 s is 6 frames even if the division lands just under 6.
void DesktopDriver::seconds(float seconds) { frames(static_cast<int>(std::lround(seconds / frame))); }

void DesktopDriver::key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.keysym.scancode = code;
    pending_.push_back(e);
}

void DesktopDriver::tapKey(SDL_Scancode code) {
    key(code, true);
    frames(1);
    key(code, false);
    frames(1);
}

void DesktopDriver::mouseButton(Uint8 button, bool down, engine::Vec2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = button;
    e.button.x = windowX(at);
    e.button.y = windowY(at);
    pending_.push_back(e);
}

void DesktopDriver::click(engine::Vec2 at) {
    mouseButton(SDL_BUTTON_LEFT, true, at);
    frames(1);
    mouseButton(SDL_BUTTON_LEFT, false, at);
    frames(1);
}

void DesktopDriver::mouseMove(engine::Vec2 at, engine::Vec2 moved) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = e.type;
    e.motion.x = windowX(at);
    e.motion.y = windowY(at);
    e.motion.xrel = static_cast<int>(moved.x);
    // Upward motion is negative in SDL: moved (3, 5) gives xrel 3 and yrel -5. The casts drop
    // fractions.
    e.motion.yrel = static_cast<int>(-moved.y);
    pending_.push_back(e);
}

void DesktopDriver::finger(Uint32 type, SDL_FingerID id, engine::Vec2 at) {
    const engine::Screen& screen = engine_.screen();
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window from its top left: (960, 270) on a
    // 1920 × 1080 screen becomes (0.5, 0.75).
    e.tfinger.x = at.x / static_cast<float>(screen.width);
    e.tfinger.y = 1.0f - at.y / static_cast<float>(screen.height);
    pending_.push_back(e);
}

// Without a window SdlInput takes window points for pixels; the test screen is the reference one.
int DesktopDriver::windowX(engine::Vec2 at) const { return static_cast<int>(std::lround(at.x)); }

// On a screen 1080 high, y 0 becomes the bottom row 1079, and y 1079 becomes row 0.
int DesktopDriver::windowY(engine::Vec2 at) const {
    return engine_.screen().height - 1 - static_cast<int>(std::lround(at.y));
}

} // namespace vantrel::testing
