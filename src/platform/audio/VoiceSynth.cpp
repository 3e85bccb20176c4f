/*
 * Builds enemy voices from a train of glottal pulses and some noise, sent through three band-pass
 * filters that glide from one vowel to another. Each public method turns its variant into a
 * recipe, and speak renders and finishes it. Seeds depend only on the kind of sound and the
 * variant, so the same arguments give the same clip.
 */
#include "platform/audio/VoiceSynth.h"

#include "platform/audio/Biquad.h"
#include "platform/audio/SynthClip.h"
#include "platform/audio/SynthNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
constexpr int rate = SynthClip::sampleRate;
constexpr float voicePeak = 0.4f;

struct Vowel {
    float f1, f2, f3;
};
// Formant centres of a man's voice.
constexpr Vowel ah{750, 1220, 2600};
constexpr Vowel oh{480, 820, 2450};
constexpr Vowel eh{530, 1840, 2480};
constexpr Vowel ee{400, 2100, 2700};
constexpr Vowel uh{640, 1190, 2390};
constexpr Vowel schwa{500, 1400, 2400};
// Widths in Hz; speak divides each centre by its width to get the filter's Q, so 750 Hz gives 750
// / 90, about 8.3.
constexpr std::array<float, 3> bandwidths{90, 110, 170};
constexpr std::array<float, 3> formantGains{1.0f, 0.6f, 0.3f};

// Recipes are filled in by position, so reordering fields silently changes every voice. Pitches
// must be above zero, because pitchAt divides by them.
struct VoiceRecipe {
    float pitchStart, pitchPeak, pitchEnd, peakAt;  // Hz; peakAt as a share of the length
    Vowel from, to;
    float aspiration;  // seconds of breath before the voice starts (the "h")
    // Jitter and vibrato are shares of the pitch: 0.01 is one percent either way.
    float breath, jitter, vibrato;
    float attack, tau;
    std::uint32_t seed;
};

// The % operator keeps the sign, so adding the count brings negatives into range: -1 picks the
// last variant.
int wrap(int variant) { return ((variant % VoiceSynth::variants) + VoiceSynth::variants) % VoiceSynth::variants; }

float mix(float a, float b, float x) { return a + (b - a) * x; }

// A glottal pulse: the folds opening smoothly and snapping shut, silent while closed.
float glottis(float phase) {
    if (phase < 0.6f) {
        return 0.5f - 0.5f * std::cos(pi * phase / 0.6f);
    }
    // Starts at 1, where the opening ended, and reaches 0 at its steepest, which makes the closing
    // the sharpest part of the pulse.
    if (phase < 0.8f) {
        return std::cos(0.5f * pi * (phase - 0.6f) / 0.2f);
    }
    return 0;
}

// Moves by equal ratios, as the ear hears pitch. Going from 150 to 230 Hz, halfway to the peak is
// about 186 Hz, not 190.
float pitchAt(const VoiceRecipe& r, float x) {
    if (x < r.peakAt) {
        return r.pitchStart * std::pow(r.pitchPeak / r.pitchStart, x / r.peakAt);
    }
    return r.pitchPeak * std::pow(r.pitchEnd / r.pitchPeak, (x - r.peakAt) / std::max(1.0f - r.peakAt, 1e-3f));
}

std::shared_ptr<AudioClip> speak(std::string name, float seconds, const VoiceRecipe& r) {
    auto clip = SynthClip::blank(std::move(name), seconds);
    SynthNoise noise(r.seed);
    std::array<Biquad, 3> formants{Biquad::bandPass(r.from.f1, 5, rate), Biquad::bandPass(r.from.f2, 10, rate),
                                   Biquad::bandPass(r.from.f3, 15, rate)};
    Biquad soft = Biquad::lowPass(5000, 0.7f, rate);
    float phase = 0;
    float pulse = 0;
    float wobble = 1;
    const float length = std::max(seconds, 1e-3f);
    SynthClip::fill(*clip, [&](float t) {
        const float x = std::min(t / length, 1.0f);
        // Eases in and out of the vowel change: a quarter of the way through the clip, only 0.16
        // of the glide is done.
        const float glide = x * x * (3 - 2 * x);
        const Vowel v{mix(r.from.f1, r.to.f1, glide), mix(r.from.f2, r.to.f2, glide), mix(r.from.f3, r.to.f3, glide)};
        const float centres[3] = {v.f1, v.f2, v.f3};
        for (std::size_t i = 0; i < formants.size(); ++i) {
            formants[i].setBandPass(centres[i], centres[i] / bandwidths[i]);
        }
        const float f0 = pitchAt(r, x) * wobble * (1 + r.vibrato * std::sin(2 * pi * 6.0f * t));
        // Adding up the phase keeps the wave continuous while the pitch moves.
        phase += f0 / static_cast<float>(rate);
        if (phase >= 1) {
            phase -= 1;
            wobble = 1 + r.jitter * noise.next();  // each period a little off: a living voice
        }
        const float next = glottis(phase);
        const float voiced = std::clamp((t - r.aspiration) / 0.02f, 0.0f, 1.0f);
        // The filters are driven by the pulse's change per sample, which is small: at 220.5 Hz the
        // phase moves 0.005, the steepest step is about 0.04, and 40 brings it to about 1.6.
        const float excitation = voiced * (next - pulse) * 40.0f;
        pulse = next;
        // Until the voice sets in, 1 - voiced lets the noise through at full strength; afterwards
        // only r.breath remains, doubling towards the end.
        const float breath = (r.breath * (1 + x) + (1 - voiced)) * 0.4f * noise.next();
        float out = 0;
        for (std::size_t i = 0; i < formants.size(); ++i) {
            out += formantGains[i] * formants[i].process(excitation + breath);
        }
        return SynthClip::decay(t, r.attack, r.tau) * soft.process(out);
    });
    SynthClip::finish(*clip, voicePeak);
    return clip;
}
} // namespace

ClipRef VoiceSynth::shout(int variant, float seconds) {
    const int v = wrap(variant);
    const float k = static_cast<float>(v);
    // Higher variants shout higher, and the decay scales with the length, so a longer shout also
    // fades more slowly.
    return speak("enemy shout " + std::to_string(v), seconds,
                 {150 + 15 * k, 230 + 15 * k, 170 + 10 * k, 0.3f, eh, ee, 0.05f, 0.12f, 0.01f, 0, 0.01f, 0.4f * seconds,
                  static_cast<std::uint32_t>(0x5a00 + v)});
}

ClipRef VoiceSynth::grunt(int variant, float seconds) {
    const int v = wrap(variant);
    const float k = static_cast<float>(v);
    // Here higher variants go deeper: variant 2 starts at 119 Hz instead of 135.
    return speak("enemy grunt " + std::to_string(v), seconds,
                 {135 - 8 * k, 145 - 8 * k, 95 - 5 * k, 0.15f, uh, schwa, 0, 0.35f, 0.04f, 0, 0.005f, 0.3f * seconds,
                  static_cast<std::uint32_t>(0x6a00 + v)});
}

ClipRef VoiceSynth::deathCry(int variant, float seconds) {
    const int v = wrap(variant);
    const float k = static_cast<float>(v);
    // The pitch peaks early, at 0.12 of the length, then falls far below its start: variant 0 goes
    // from 235 to 85 Hz.
    return speak("enemy death " + std::to_string(v), seconds,
                 {210 + 12 * k, 235 + 12 * k, 85 + 4 * k, 0.12f, ah, oh, 0.02f, 0.2f, 0.02f, 0.03f, 0.03f, 0.4f * seconds,
                  static_cast<std::uint32_t>(0x7a00 + v)});
}

} // namespace engine
