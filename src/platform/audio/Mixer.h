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
// clips fade out before their end. The sum goes through a soft limiter, so a pile-up of shots
// bends under full scale instead of clipping.
class Mixer {
public:
    explicit Mixer(int sampleRate = 44100) : sampleRate_(sampleRate) {}

    int sampleRate() const { return sampleRate_; }
    // Up to here the limiter leaves the sum alone; above it the sum bends smoothly towards, and
    // never reaches, full scale.
    static constexpr float limiterKnee = 0.75f;

    // The live sources of the engine's scenes (active objects, enabled sources).
    static std::vector<const AudioSource*> liveSources(Engine& engine);
    // The same into `out` (cleared first), reusing its memory.
    static void collectSources(Engine& engine, std::vector<const AudioSource*>& out);
    // Samples in a frame of `seconds`, carrying the fractions over so the total stays exact.
    std::size_t samplesFor(float seconds);
    // Overwrites `out` with the sources' sound: clip x source volume (x one-shot scale)
    // x `listenerVolume`, summed and limited (see limit). Clips without samples are silent.
    // `out` is the frame's first out.size() samples of `frameSamples` (0: all of it), for a
    // device with room for only part of the frame.
    void mix(const std::vector<const AudioSource*>& sources, float listenerVolume, std::span<float> out,
             std::size_t frameSamples = 0) const;
    // mix() of the engine's live sources: what a device calls every frame. Allocates nothing
    // once its list of sources has grown to the scenes' number of them.
    void mixLive(Engine& engine, float listenerVolume, std::span<float> out, std::size_t frameSamples = 0);
    // The limiter's curve: the identity up to limiterKnee, then a bend with slope 1 at the knee
    // that flattens towards full scale and stays under it. Not a number comes out as silence.
    static float limit(float sum);

private:
    void add(const AudioClip& clip, float playhead, bool loop, float gain, std::span<float> out, std::size_t frameSamples) const;
    static float sampleAt(const AudioClip& clip, double seconds, bool loop);

    int sampleRate_;
    double carry_ = 0;
    std::vector<const AudioSource*> sources_;
};

} // namespace engine
