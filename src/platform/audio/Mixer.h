#pragma once

#include "platform/audio/AudioClip.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

class AudioSource;
class Engine;

// Mixes what the audio sources played during one frame into mono float samples. It keeps no
// voices of its own: each source's playhead (and each one-shot's) says where its sound is, so the
// frame's samples are the stretch of the clip that ends there. A sound that ended during the
// frame has already let go of its clip and loses that last stretch, which is why synthesised
// clips fade out before their end.
class Mixer {
public:
    explicit Mixer(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }
    // The live sources of the engine's scenes (active objects, enabled sources).
    static std::vector<const AudioSource*> liveSources(Engine& engine);
    // Samples in a frame of `seconds`, carrying the fractions over so the total stays exact.
    std::size_t samplesFor(float seconds);
    // Overwrites `out` with the sources' sound: clip x source volume (x one-shot scale)
    // x `listenerVolume`, summed and clipped to -1..1. Clips without samples are silent.
    void mix(const std::vector<const AudioSource*>& sources, float listenerVolume, std::span<float> out) const;

private:
    void add(const AudioClip& clip, float playhead, bool loop, float gain, std::span<float> out) const;
    static float sampleAt(const AudioClip& clip, double seconds, bool loop);

    int sampleRate_;
    double carry_ = 0;
};

} // namespace engine
