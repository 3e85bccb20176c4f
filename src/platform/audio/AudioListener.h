#pragma once

namespace engine {

// The one global listener volume (0 mutes the game).
class AudioListener {
public:
    static float volume() { return volume_; }
    static void setVolume(float v) { volume_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

private:
    static inline float volume_ = 1.0f;
};

} // namespace engine
