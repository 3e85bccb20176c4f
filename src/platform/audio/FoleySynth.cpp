#include "platform/audio/FoleySynth.h"

#include "platform/audio/Biquad.h"
#include "platform/audio/SynthClip.h"
#include "platform/audio/SynthNoise.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace engine {

namespace {
constexpr float foleyTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int foleyRate = SynthClip::sampleRate;

constexpr float footstepPeak = 0.28f;
constexpr float fleshPeak = 0.4f;
constexpr float stonePeak = 0.38f;
constexpr float metalPeak = 0.34f;

// A burst of noise through a band, struck once: the sound of one contact.
void addBurst(AudioClip& clip, float at, float frequency, float q, float tau, float gain, std::uint32_t seed) {
    SynthNoise noise(seed);
    Biquad band = Biquad::bandPass(frequency, q, foleyRate);
    SynthClip::addAt(clip, at, 10 * tau, [&](float t) { return gain * SynthClip::decay(t, 0.0005f, tau) * band.process(noise.next()); });
}

// A sine falling from `from` to `to`: the weight behind a knock or a thud.
void addKnock(AudioClip& clip, float at, float from, float to, float tau, float gain) {
    float phase = 0;
    SynthClip::addAt(clip, at, 10 * tau, [&](float t) {
        phase += (to + (from - to) * std::exp(-t / tau)) / static_cast<float>(foleyRate);
        return gain * SynthClip::decay(t, 0.001f, tau) * std::sin(foleyTwoPi * phase);
    });
}
} // namespace

ClipRef FoleySynth::footstep(int variant, float seconds) {
    const int v = ((variant % footstepVariants) + footstepVariants) % footstepVariants;
    const float k = static_cast<float>(v);
    auto clip = SynthClip::blank("footstep " + std::to_string(v), seconds);
    const auto seed = static_cast<std::uint32_t>(0xf007 + 97 * v);
    // Heel, then the ball of the foot a moment later, over a little grit.
    addBurst(*clip, 0, 650 + 80 * k, 0.8f, 0.014f, 1.0f, seed);
    addKnock(*clip, 0, 120 + 6 * k, 80 + 5 * k, 0.022f, 0.45f);
    addBurst(*clip, 0.042f + 0.007f * k, 1400 + 140 * k, 1.2f, 0.008f, 0.45f - 0.04f * k, seed + 1);
    addBurst(*clip, 0.004f, 3200, 0.9f, 0.005f, 0.1f, seed + 2);
    SynthClip::finish(*clip, footstepPeak);
    return clip;
}

ClipRef FoleySynth::impactFlesh(float seconds) {
    auto clip = SynthClip::blank("impact flesh", seconds);
    SynthNoise noise(0xf1e5);
    Biquad thud = Biquad::lowPass(450, 0.7f, foleyRate);
    Biquad wet = Biquad::bandPass(1100, 3.0f, foleyRate);
    // A dull thud with a short wet smack whose band sinks as it fades.
    SynthClip::fill(*clip, [&](float t) {
        wet.setBandPass(600 + 500 * std::exp(-t / 0.03f), 3.0f);
        const float flutter = 0.6f + 0.4f * std::sin(foleyTwoPi * 35.0f * t);
        return 1.6f * SynthClip::decay(t, 0.001f, 0.035f) * thud.process(noise.next()) +
               0.7f * flutter * SynthClip::decay(t, 0.002f, 0.045f) * wet.process(noise.next());
    });
    addKnock(*clip, 0, 150, 70, 0.04f, 0.6f);
    SynthClip::finish(*clip, fleshPeak);
    return clip;
}

ClipRef FoleySynth::impactStone(float seconds) {
    auto clip = SynthClip::blank("impact stone", seconds);
    // The hit, chips flying, dust settling, and a faint ricochet whine.
    addBurst(*clip, 0, 2900, 0.8f, 0.003f, 0.7f, 0x5701);
    addBurst(*clip, 0, 2400, 1.5f, 0.015f, 0.8f, 0x5702);
    addBurst(*clip, 0.003f, 900, 0.7f, 0.06f, 0.35f, 0x5703);
    float phase = 0;
    SynthClip::addAt(*clip, 0.01f, seconds, [&](float t) {
        phase += (1700.0f + 1100.0f * std::exp(-t / 0.08f)) / static_cast<float>(foleyRate);
        return 0.06f * SynthClip::decay(t, 0.015f, 0.07f) * std::sin(foleyTwoPi * phase);
    });
    SynthClip::finish(*clip, stonePeak);
    return clip;
}

ClipRef FoleySynth::impactMetal(float seconds) {
    auto clip = SynthClip::blank("impact metal", seconds);
    // Struck metal rings at partials that are not harmonics of each other; higher ones die first.
    constexpr float partials[][3] = {{1170, 1.0f, 0.12f}, {2680, 0.6f, 0.07f}, {3910, 0.35f, 0.045f}, {5340, 0.15f, 0.025f}};
    SynthClip::fill(*clip, [&](float t) {
        float sum = 0;
        for (const auto& p : partials) {
            sum += p[1] * SynthClip::decay(t, 0.0008f, p[2]) * std::sin(foleyTwoPi * p[0] * t);
        }
        return sum;
    });
    addBurst(*clip, 0, 4000, 0.7f, 0.002f, 1.2f, 0x3e7a);
    SynthClip::finish(*clip, metalPeak);
    return clip;
}

} // namespace engine
