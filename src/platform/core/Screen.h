#pragma once

namespace engine {

// The size of the game's view in pixels; the window sets it, tests set whatever they need.
struct Screen {
    int width = 1920;
    int height = 1080;
};

} // namespace engine
