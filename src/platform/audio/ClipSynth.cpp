#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

namespace {
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Our own tiny generator: the game's seeded one must not be drawn from by sound effects.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// Rises over `attack` seconds, falls exponentially at `decay` per second, and is pulled to zero
// over the last few milliseconds so nothing is cut off mid-wave.
float envelope(float t, float length, float attack, float decay) {
    const float rise = attack > 0 ? std::min(t / attack, 1.0f) : 1.0f;
    const float tail = std::clamp((length - t) / 0.005f, 0.0f, 1.0f);
    return rise * std::exp(-decay * t) * tail;
}

template <class F>
void fill(AudioClip& clip, F f) {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(clip.sampleRate);
        clip.samples[i] = std::clamp(f(t), -1.0f, 1.0f);
    }
}
} // namespace

std::shared_ptr<AudioClip> ClipSynth::blank(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->seconds = std::max(seconds, 0.0f);
    clip->sampleRate = sampleRate;
    clip->samples.assign(static_cast<std::size_t>(std::lround(clip->seconds * sampleRate)), 0.0f);
    return clip;
}

ClipRef ClipSynth::shot(float seconds) {
    auto clip = blank("shot", seconds);
    Noise noise(0x5107);
    float low = 0;
    fill(*clip, [&](float t) {
        low += 0.25f * (noise.next() - low);  // a crack of noise, rounded off a little
        const float thump = std::sin(twoPi * (90.0f - 40.0f * t) * t);
        return 0.8f * envelope(t, seconds, 0.001f, 14.0f) * low + 0.6f * envelope(t, seconds, 0.002f, 9.0f) * thump;
    });
    return clip;
}

ClipRef ClipSynth::click(float seconds) {
    auto clip = blank("click", seconds);
    fill(*clip, [&](float t) { return 0.5f * envelope(t, seconds, 0.0005f, 120.0f) * std::sin(twoPi * 2000.0f * t); });
    return clip;
}

ClipRef ClipSynth::ding(float seconds) {
    auto clip = blank("ding", seconds);
    fill(*clip, [&](float t) {
        const float e = envelope(t, seconds, 0.002f, 6.0f);
        return e * (0.45f * std::sin(twoPi * 1320.0f * t) + 0.2f * std::sin(twoPi * 2640.0f * t));
    });
    return clip;
}

ClipRef ClipSynth::death(float seconds) {
    auto clip = blank("death", seconds);
    float phase = 0;
    fill(*clip, [&](float t) {
        const float frequency = 300.0f * std::pow(80.0f / 300.0f, std::min(t / std::max(seconds, 0.001f), 1.0f));
        phase += frequency / static_cast<float>(sampleRate);
        const float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
        return 0.5f * envelope(t, seconds, 0.01f, 2.5f) * saw;
    });
    return clip;
}

ClipRef ClipSynth::jingle(float seconds) {
    auto clip = blank("jingle", seconds);
    constexpr float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    const float step = seconds / 4.0f;
    fill(*clip, [&](float t) {
        const int n = std::min(static_cast<int>(t / step), 3);
        const float local = t - static_cast<float>(n) * step;
        const float length = n == 3 ? seconds - 3.0f * step : step;
        return 0.4f * envelope(local, length, 0.005f, 5.0f) * std::sin(twoPi * notes[n] * t);
    });
    return clip;
}

ClipRef ClipSynth::rain(float seconds) {
    auto clip = blank("rain", seconds);
    Noise noise(0x7a1);
    float low = 0;
    fill(*clip, [&](float) {
        low += 0.08f * (noise.next() - low);  // a soft hiss; made to loop, so no fade
        return 0.6f * low;
    });
    return clip;
}

ClipRef ClipSynth::typingTick(float seconds) {
    auto clip = blank("typing tick", seconds);
    Noise noise(0x71c);
    fill(*clip, [&](float t) {
        return envelope(t, seconds, 0.0002f, 250.0f) * (0.3f * std::sin(twoPi * 4000.0f * t) + 0.2f * noise.next());
    });
    return clip;
}

} // namespace engine
