#pragma once

#include "platform/input/InputState.h"

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <vector>

namespace engine {

struct Screen;

// Fills an InputState from SDL events: keyboard, mouse (relative motion under pointer lock),
// wheel, touch screens, game controllers, and the mouse as one finger when no real finger is
// down and the pointer is free, so the on-screen controls work with a mouse.
//
// Per frame: beginFrame(), then handleEvent() for every polled event, then step the engine.
class SdlInput {
public:
    // `screen` is the drawable size in pixels; touch and mouse positions are scaled to it.
    SdlInput(InputState& state, const Screen& screen);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void beginFrame();
    void handleEvent(const SDL_Event& event);

    InputState& state() { return state_; }

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };

    void onKey(const SDL_KeyboardEvent& e);
    void onMouseButton(const SDL_MouseButtonEvent& e);
    void onMouseMotion(const SDL_MouseMotionEvent& e);
    void onWheel(const SDL_MouseWheelEvent& e);
    void onFinger(const SDL_TouchFingerEvent& e);
    void onWindow(const SDL_WindowEvent& e);
    void onControllerAdded(int joystickIndex);
    void onControllerRemoved(std::int32_t instanceId);
    void onControllerAxis(const SDL_ControllerAxisEvent& e);
    void onControllerButton(const SDL_ControllerButtonEvent& e);
    void applyPointerLock();

    Vec2 mousePixels(std::uint32_t windowId, int x, int y);
    Vec2 windowScale(std::uint32_t windowId);
    // -1 when that finger is not down.
    int fingerIdOf(std::int64_t device, std::int64_t finger) const;
    // The smallest id no finger (nor the mouse) holds, this frame or still being reported.
    int freeId() const;
    void forgetFinger(std::int64_t device, std::int64_t finger);
    void cancelMouseTouch();

    InputState& state_;
    const Screen& screen_;
    std::vector<Finger> fingers_;
    std::vector<void*> controllers_;  // SDL_GameController*, kept out of this header
    int mouseTouchId_ = -1;
};

} // namespace engine
