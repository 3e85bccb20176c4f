/*
 * Makes the empty clip that a synthesiser fills, and gives it its final shape. Finishing comes
 * last and its order matters: the offset filter would move faded ends away from zero, and the
 * level is set at the end because filtering and fading both change the loudest sample.
 */
#include "platform/audio/SynthClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float fadeInSeconds = 0.0015f;
constexpr float fadeOutSeconds = 0.010f;
// A one-pole high-pass this low only takes out the offset; nothing audible changes.
constexpr float offsetCutoff = 12.0f;

// Rises from 0 to 1 with a flat slope at both ends; outside 0..1 it holds the end value.
float halfCosine(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }
} // namespace

std::shared_ptr<AudioClip> SynthClip::blank(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->seconds = std::max(seconds, 0.0f);
    clip->sampleRate = sampleRate;
    clip->samples.assign(static_cast<std::size_t>(std::lround(clip->seconds * sampleRate)), 0.0f);
    return clip;
}

std::size_t SynthClip::first(float at) {
    // Rounds up to the first sample at or after `at`: 0.00001 s is 0.441 samples, so it gives 1.
    return at <= 0 ? 0 : static_cast<std::size_t>(std::ceil(at * static_cast<float>(sampleRate)));
}

float SynthClip::decay(float t, float attack, float tau) {
    if (t < 0) {
        return 0;
    }
    // Without an attack the sound starts at full level. The floor on tau prevents a division by
    // zero.
    const float rise = attack > 0 ? std::min(t / attack, 1.0f) : 1.0f;
    return rise * std::exp(-t / std::max(tau, 1e-4f));
}

void SynthClip::removeOffset(AudioClip& clip) {
    const float k = std::exp(-2.0f * std::numbers::pi_v<float> * offsetCutoff / static_cast<float>(sampleRate));
    float previousIn = 0;
    float previousOut = 0;
    for (float& s : clip.samples) {
        // A steady input cancels in s - previousIn, and what is left dies away by the factor k.
        const float out = s - previousIn + k * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void SynthClip::normalise(AudioClip& clip, float peak) {
    float loudest = 0;
    for (float s : clip.samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent clip has no level to scale and would divide by zero.
    if (loudest <= 0) {
        return;
    }
    const float gain = peak / loudest;
    for (float& s : clip.samples) {
        s *= gain;
    }
}

void SynthClip::finish(AudioClip& clip, float peak) {
    removeOffset(clip);
    auto& s = clip.samples;
    const auto n = s.size();
    const float fadeIn = fadeInSeconds * sampleRate;
    // At most half the clip fades out: 400 samples get 200, not 441.
    const float fadeOut = std::min(fadeOutSeconds * sampleRate, 0.5f * static_cast<float>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const auto fromEnd = static_cast<float>(n - 1 - i);
        s[i] *= halfCosine(static_cast<float>(i) / fadeIn) * halfCosine(fromEnd / std::max(fadeOut, 1.0f));
    }
    normalise(clip, peak);
}

void SynthClip::finishLoop(AudioClip& clip, float seconds, float peak) {
    removeOffset(clip);
    auto& s = clip.samples;
    const auto keep = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    // A 2.5 s clip looping every 2 s has 0.5 s, or 22050 samples, to blend.
    const std::size_t overlap = std::min(s.size() - std::min(keep, s.size()), keep);
    // Equal power: the two stretches of noise are unrelated, so their powers add.
    for (std::size_t i = 0; i < overlap; ++i) {
        const float x = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is purely s[keep], the sample that followed the last one kept, so the wrap
        // continues the original sound.
        s[i] = s[i] * std::sin(x) + s[keep + i] * std::cos(x);
    }
    s.resize(std::min(keep, s.size()));
    clip.seconds = std::max(seconds, 0.0f);
    normalise(clip, peak);
}

} // namespace engine
