#pragma once

#include "platform/audio/AudioClip.h"

#include <string>

namespace engine {

// The game's sounds, made at start from a few oscillators and noise, so no sound files ship.
// Every clip is mono at 44100 Hz, exactly `seconds` long, and (apart from the loopable rain)
// fades to silence before its end. The same call always gives the same samples.
class ClipSynth {
public:
    static constexpr int sampleRate = 44100;

    static ClipRef shot(float seconds = 0.35f);
    static ClipRef click(float seconds = 0.05f);
    static ClipRef ding(float seconds = 0.6f);
    static ClipRef death(float seconds = 0.9f);
    static ClipRef jingle(float seconds = 1.2f);
    static ClipRef rain(float seconds = 2.0f);
    static ClipRef typingTick(float seconds = 0.03f);

private:
    static std::shared_ptr<AudioClip> blank(std::string name, float seconds);
};

} // namespace engine
