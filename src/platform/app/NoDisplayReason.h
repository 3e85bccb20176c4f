#pragma once

#include <string>
#include <string_view>

namespace engine {

// Why there is no display to open the game's window on, said the way a player can act on it.
// SDL does not say: with an unreachable X server it quietly starts its offscreen driver (or
// fails with a message that is sometimes garbage), so the reason comes from what the
// environment asked for.
class NoDisplayReason {
public:
    struct Facts {
        std::string driver;        // the video driver SDL started; empty when none started
        std::string display;       // $DISPLAY
        std::string wayland;       // $WAYLAND_DISPLAY
        std::string forcedDriver;  // $SDL_VIDEODRIVER
    };

    // SDL's drivers that open no window anyone can see.
    static bool drawsNowhere(std::string_view driver);
    // Empty when the driver SDL started is a real display.
    static std::string of(const Facts& facts);
    // The facts of this process: its environment and the driver SDL has started, if any.
    static Facts current(const char* startedDriver);
};

} // namespace engine
