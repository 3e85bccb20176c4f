#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using engine::ClipRef;
using engine::ClipSynth;

namespace {

struct Sound {
    const char* name;
    std::function<ClipRef(float)> make;
    float seconds;
    bool fadesOut;
};

class ClipSynthSounds : public testing::TestWithParam<Sound> {};

float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1))));
}

TEST_P(ClipSynthSounds, AudibleOfTheAskedLengthAndQuietAtTheEnd) {
    const Sound& sound = GetParam();
    for (float seconds : {sound.seconds, 2 * sound.seconds}) {
        const ClipRef clip = sound.make(seconds);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->seconds, seconds);
        EXPECT_EQ(clip->sampleRate, ClipSynth::sampleRate);
        const auto& s = clip->samples;
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(seconds * ClipSynth::sampleRate)));
        EXPECT_GT(rms(s, 0, s.size()), 0.01f) << sound.name << " is silent";
        const float peak = std::abs(*std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_LE(peak, 1.0f);
        if (sound.fadesOut) {
            EXPECT_LT(std::abs(s.back()), 1e-3f) << sound.name << " is cut off";
        }
    }
    EXPECT_EQ(sound.make(sound.seconds)->samples, sound.make(sound.seconds)->samples) << "the same every time";
}

const Sound sounds[] = {
    {"shot", [](float s) { return ClipSynth::shot(s); }, 0.35f, true},
    {"click", [](float s) { return ClipSynth::click(s); }, 0.05f, true},
    {"ding", [](float s) { return ClipSynth::ding(s); }, 0.6f, true},
    {"death", [](float s) { return ClipSynth::death(s); }, 0.9f, true},
    {"jingle", [](float s) { return ClipSynth::jingle(s); }, 1.2f, true},
    {"rain", [](float s) { return ClipSynth::rain(s); }, 2.0f, false},
    {"typingTick", [](float s) { return ClipSynth::typingTick(s); }, 0.03f, true},
};

INSTANTIATE_TEST_SUITE_P(Sounds, ClipSynthSounds, testing::ValuesIn(sounds),
                         [](const testing::TestParamInfo<Sound>& p) { return std::string(p.param.name); });

} // namespace
