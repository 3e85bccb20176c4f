#pragma once

#include "platform/core/Screen.h"

#include <functional>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Vantrel";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Wait for the display's refresh in the swap; benchmarks turn it off to measure frame times.
    bool vsync = true;
};

// The game's SDL window with its OpenGL 3.3 core context, current on the calling thread.
class Window {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // No display a player could see: none reachable, or SDL fell back to a driver that draws
    // nowhere (which would also leave the game running flat out with no window).
    struct NoDisplay : Error {
        using Error::Error;
    };

    // Whether SDL can reach a display at all (DISPLAY unset, no X server: false, with the reason).
    static bool displayAvailable(std::string* why = nullptr);

    // Throws Window::NoDisplay (see NoDisplayReason), or Window::Error with SDL's own explanation.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Resizes, focus changes and the close button.
    void handleEvent(const SDL_Event& event);
    // Shows the frame just drawn.
    void present();
    void toggleFullscreen();

    // The drawable size in pixels (larger than the window's on high-density screens).
    Screen drawableSize() const;
    bool fullscreen() const { return fullscreen_; }
    bool focused() const { return focused_; }
    bool closeRequested() const { return closeRequested_; }
    // Called with false when the player switches away, true when back (the game pauses itself).
    void setFocusListener(std::function<void(bool)> listener) { focusListener_ = std::move(listener); }
    // The renderer's description, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;
    // Whether the driver took the swap interval vsync asked for (it may still not wait).
    bool vsyncTaken() const { return vsyncTaken_; }
    // Of the display the window is on; 60 when SDL cannot tell.
    double refreshRate() const;

private:
    void setFocused(bool focused);

    void* window_ = nullptr;   // SDL_Window*
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool vsyncTaken_ = false;
    std::function<void(bool)> focusListener_;
};

} // namespace engine
