#pragma once

#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// What every synthesised clip shares: its format, sample times, envelopes, and the finishing
// pass that sets its level and makes it start and end without a click.
class SynthClip {
public:
    static constexpr int sampleRate = 44100;

    // `seconds` of silence (never negative) named `name`.
    static std::shared_ptr<AudioClip> blank(std::string name, float seconds);
    static float time(std::size_t sample) { return static_cast<float>(sample) / static_cast<float>(sampleRate); }

    // Sets every sample to f(t), t in seconds from the start.
    template <class F>
    static void fill(AudioClip& clip, F f) {
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            clip.samples[i] = f(time(i));
        }
    }
    // Adds f(t - at) for `length` seconds from `at` on, for layering another event into a clip.
    template <class F>
    static void addAt(AudioClip& clip, float at, float length, F f) {
        const std::size_t end = std::min(clip.samples.size(), first(at + length));
        for (std::size_t i = first(at); i < end; ++i) {
            clip.samples[i] += f(time(i) - at);
        }
    }

    // 0 before t = 0, a straight rise over `attack`, then exponential decay with time constant
    // `tau` (the level falls to 37 % every `tau` seconds).
    static float decay(float t, float attack, float tau);

    // The finishing pass of a one-off sound: no DC offset, the loudest sample at `peak`, a
    // 1.5 ms fade in and a 10 ms fade out.
    static void finish(AudioClip& clip, float peak);
    // The same for a clip that loops every `seconds`: what was made past that is cross-faded
    // into its start (and dropped), so the seam is as smooth as any other sample.
    static void finishLoop(AudioClip& clip, float seconds, float peak);

private:
    static std::size_t first(float at);
    static void removeOffset(AudioClip& clip);
    static void normalise(AudioClip& clip, float peak);
};

} // namespace engine
