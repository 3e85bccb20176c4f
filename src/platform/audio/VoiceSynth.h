#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// Enemy voices without recordings: a glottal pulse train at a sung pitch contour, through three
// band-pass formants that glide from one vowel to another, with breath noise on top. Each call
// comes in `variants` voices (pitch and timing shifted) so a squad does not sound like one man.
// Same conventions as ClipSynth; `variant` is taken modulo `variants`.
class VoiceSynth {
public:
    static constexpr int variants = 3;

    // "Hey!": spotting the player.
    static ClipRef shout(int variant, float seconds = 0.45f);
    // "Uh!": taking a hit.
    static ClipRef grunt(int variant, float seconds = 0.3f);
    // A falling, fading cry.
    static ClipRef deathCry(int variant, float seconds = 1.0f);
};

} // namespace engine
