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
    // Off by default so frame times can be measured.
    bool vsync = false;
};

// The game's SDL window with its OpenGL 3.3 core context, current on the calling thread.
class Window {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Whether SDL can reach a display at all (DISPLAY unset, no X server: false, with the reason).
    static bool displayAvailable(std::string* why = nullptr);

    // Throws Window::Error with SDL's own explanation.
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

private:
    void setFocused(bool focused);

    void* window_ = nullptr;   // SDL_Window*
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    std::function<void(bool)> focusListener_;
};

} // namespace engine
