#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// The game's interface, reward and ambience sounds, made at start from oscillators and noise so
// no sound files ship. Every clip is mono at 44100 Hz, exactly `seconds` long, peaks well under
// full scale (see docs/rendering.md, "Sound") and, apart from the loopable rain, starts and ends
// without a click. The same call always gives the same samples. Gunfire, footsteps, impacts and
// voices are GunSynth, FoleySynth and VoiceSynth; ClipLibrary finds any of them by name.
class ClipSynth {
public:
    static constexpr int sampleRate = 44100;

    static ClipRef click(float seconds = 0.05f);
    static ClipRef ding(float seconds = 0.6f);
    // The player's death and a failed level: a falling, muffled tone.
    static ClipRef death(float seconds = 0.9f);
    static ClipRef jingle(float seconds = 1.2f);
    // Seamless when looped: the seam is cross-faded.
    static ClipRef rain(float seconds = 2.0f);
    static ClipRef typingTick(float seconds = 0.03f);
};

} // namespace engine
