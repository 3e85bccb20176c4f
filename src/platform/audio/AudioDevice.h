#pragma once

namespace engine {

class Engine;

// Where the game's sound goes. After each engine step the loop hands it the frame's real length;
// the device plays what the scenes' audio sources played during it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(Engine& engine, float frameSeconds) = 0;
};

} // namespace engine
