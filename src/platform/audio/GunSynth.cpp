#include "platform/audio/GunSynth.h"

#include "platform/audio/Biquad.h"
#include "platform/audio/SynthClip.h"
#include "platform/audio/SynthNoise.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
constexpr float gunTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int gunRate = SynthClip::sampleRate;

// Guns leave a little headroom for several at once; the limiter of the mixer takes the rest.
constexpr float pistolPeak = 0.5f;
constexpr float riflePeak = 0.45f;
constexpr float sniperPeak = 0.6f;
constexpr float explosionPeak = 0.65f;

// A shot in four layers: the crack (bright noise, a few milliseconds), the body (band of noise
// where the gun's character is), the thump (a falling sine, the weight) and the tail (dark
// noise, the room answering). Everything goes through one last low-pass so no layer hisses.
struct ShotRecipe {
    std::uint32_t seed;
    float crackHighPass, crackTau, crackGain;
    float bodyFrequency, bodyQ, bodyTau, bodyGain;
    float thumpFrom, thumpTo, thumpTau, thumpGain;
    float tailLowPass, tailTau, tailGain;
    float topLowPass;
};

void layShot(AudioClip& clip, const ShotRecipe& r) {
    SynthNoise noise(r.seed);
    Biquad crack = Biquad::highPass(r.crackHighPass, 0.7f, gunRate);
    Biquad body = Biquad::bandPass(r.bodyFrequency, r.bodyQ, gunRate);
    Biquad tail = Biquad::lowPass(r.tailLowPass, 0.7f, gunRate);
    Biquad top = Biquad::lowPass(r.topLowPass, 0.7f, gunRate);
    float phase = 0;
    SynthClip::fill(clip, [&](float t) {
        const float n = noise.next();
        const float frequency = r.thumpTo + (r.thumpFrom - r.thumpTo) * std::exp(-t / (0.5f * r.thumpTau));
        phase += frequency / static_cast<float>(gunRate);
        const float sum = r.crackGain * SynthClip::decay(t, 0.0002f, r.crackTau) * crack.process(n) +
                          r.bodyGain * SynthClip::decay(t, 0.0005f, r.bodyTau) * body.process(n) +
                          r.thumpGain * SynthClip::decay(t, 0.001f, r.thumpTau) * std::sin(gunTwoPi * phase) +
                          r.tailGain * SynthClip::decay(t, 0.004f, r.tailTau) * tail.process(noise.next());
        return top.process(sum);
    });
}

// A short mechanical noise: a narrow band of noise, struck once.
void addClack(AudioClip& clip, float at, float frequency, float tau, float gain, std::uint32_t seed) {
    SynthNoise noise(seed);
    Biquad band = Biquad::bandPass(frequency, 5.0f, gunRate);
    SynthClip::addAt(clip, at, 8 * tau, [&](float t) { return gain * SynthClip::decay(t, 0.0003f, tau) * band.process(noise.next()); });
}

// Darker, later copies of the clip so far: the shot coming back off distant walls.
void addEchoes(AudioClip& clip, std::initializer_list<std::pair<float, float>> delaysAndGains) {
    const std::vector<float> dry = clip.samples;
    for (const auto& [delay, gain] : delaysAndGains) {
        Biquad dark = Biquad::lowPass(800, 0.7f, gunRate);
        const auto offset = static_cast<std::size_t>(delay * gunRate);
        for (std::size_t i = offset; i < clip.samples.size(); ++i) {
            clip.samples[i] += gain * dark.process(dry[i - offset]);
        }
    }
}

std::shared_ptr<AudioClip> shot(const char* name, float seconds, const ShotRecipe& recipe) {
    auto clip = SynthClip::blank(name, seconds);
    layShot(*clip, recipe);
    return clip;
}
} // namespace

ClipRef GunSynth::pistolShot(float seconds) {
    auto clip = shot("pistol shot", seconds,
                     {0x9157, 2200, 0.0025f, 0.55f, 1500, 1.0f, 0.016f, 1.0f, 190, 75, 0.028f, 0.7f, 1800, 0.08f, 0.22f, 7500});
    SynthClip::finish(*clip, pistolPeak);
    return clip;
}

ClipRef GunSynth::rifleShot(float seconds) {
    auto clip = shot("rifle shot", seconds,
                     {0x21f1, 1500, 0.003f, 0.7f, 850, 0.9f, 0.03f, 1.0f, 130, 50, 0.045f, 0.9f, 1200, 0.14f, 0.35f, 6000});
    addClack(*clip, 0.012f, 3200, 0.004f, 0.12f, 0xc1ac);
    SynthClip::finish(*clip, riflePeak);
    return clip;
}

ClipRef GunSynth::sniperShot(float seconds) {
    auto clip = shot("sniper shot", seconds,
                     {0x5717, 2600, 0.0015f, 0.9f, 600, 0.8f, 0.045f, 1.0f, 95, 35, 0.09f, 1.1f, 700, 0.32f, 0.45f, 6500});
    addEchoes(*clip, {{0.28f, 0.22f}, {0.61f, 0.1f}});
    // The bolt worked once the echoes have died down.
    addClack(*clip, 0.95f * seconds / 1.6f, 2400, 0.006f, 0.05f, 0xb017);
    addClack(*clip, 1.12f * seconds / 1.6f, 1700, 0.008f, 0.06f, 0xb018);
    SynthClip::finish(*clip, sniperPeak);
    return clip;
}

ClipRef GunSynth::grenadeExplosion(float seconds) {
    auto clip = SynthClip::blank("grenade explosion", seconds);
    SynthNoise noise(0x6e4d);
    Biquad blast = Biquad::lowPass(2500, 0.7f, gunRate);
    Biquad rumble = Biquad::lowPass(180, 0.7f, gunRate);
    float phase = 0;
    SynthClip::fill(*clip, [&](float t) {
        const float frequency = 28.0f + 42.0f * std::exp(-t / 0.15f);
        phase += frequency / static_cast<float>(gunRate);
        return SynthClip::decay(t, 0.001f, 0.04f) * blast.process(noise.next()) +
               3.0f * SynthClip::decay(t, 0.008f, 0.22f * seconds) * rumble.process(noise.next()) +
               0.9f * SynthClip::decay(t, 0.003f, 0.25f) * std::sin(gunTwoPi * phase);
    });
    // Debris raining down: ever fewer, ever softer ticks.
    SynthNoise debris(0xdeb1);
    for (float at = 0.08f; at < 0.6f * seconds; at += 0.01f + 0.06f * debris.unit() * (1.0f + 4.0f * at / seconds)) {
        const float level = 0.12f * std::exp(-at / (0.25f * seconds)) * (0.4f + debris.unit());
        addClack(*clip, at, 1200.0f + 2400.0f * debris.unit(), 0.003f, level, static_cast<std::uint32_t>(at * 1e4f) + 1);
    }
    addEchoes(*clip, {{0.35f, 0.25f}});
    SynthClip::finish(*clip, explosionPeak);
    return clip;
}

} // namespace engine
