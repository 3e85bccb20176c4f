/*
 * Plays audio sources in a real engine and checks the samples the mixer makes from them. The
 * fixture's helper first steps the engine and then mixes, so a buffer covers the frame just
 * stepped; tests set up and start their sources before calling it. Clips of one constant value, or
 * a rising ramp, make the expected output simple arithmetic. The last tests check the limiter
 * curve and the sample count per frame without an engine.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using engine::AudioSource;
using engine::Mixer;

namespace {

// At this rate a frame of 0.1 s is exactly 100 samples.
constexpr int mixerRate = 1000;  // small numbers keep the arithmetic readable
constexpr float mixerFrame = 0.1f;

// With the same value in each sample, the expected mix doesn't depend on the playing position,
// only on volumes and on whether the clip still sounds.
engine::ClipRef constant(float value, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "constant";
    clip->seconds = seconds;
    clip->sampleRate = mixerRate;
    clip->samples.assign(static_cast<std::size_t>(seconds * mixerRate), value);
    return clip;
}

class MixerTest : public testing::Test {
protected:
    // The engine owns the new component; the caller still has to give it a clip and start it.
    AudioSource& source(float volume) {
        auto& s = engine.createObject("speaker").addComponent<AudioSource>();
        s.volume = volume;
        return s;
    }
    std::vector<float> stepAndMix(float listener = 1.0f) {
        engine.step(mixerFrame);
        // Asked once per frame, because the mixer carries fractions of a sample over from one call
        // to the next.
        std::vector<float> out(mixer.samplesFor(mixerFrame));
        mixer.mix(Mixer::liveSources(engine), listener, out);
        return out;
    }

    engine::Engine engine;
    Mixer mixer{mixerRate};
};

TEST_F(MixerTest, SourcesAddUpWithTheirVolumesAndTheListenersVolume) {
    AudioSource& a = source(0.5f);
    a.clip = constant(0.4f, 1);
    a.play();
    AudioSource& b = source(1.0f);
    b.clip = constant(0.1f, 1);
    b.play();
    const auto out = stepAndMix(0.5f);
    ASSERT_EQ(out.size(), 100u);
    for (float v : out) {
        // (0.2 + 0.1) * 0.5 = 0.15, a plain sum that the limiter must leave unbent.
        EXPECT_NEAR(v, (0.4f * 0.5f + 0.1f * 1.0f) * 0.5f, 1e-6f);
    }
}

TEST_F(MixerTest, OneShotsPlayOnTopAndEnd) {
    AudioSource& s = source(0.5f);
    // The clip is 150 samples long, so it fills the first frame of 100 and ends halfway through
    // the second. Its level is the clip's 0.8 times both volumes, 0.2.
    s.playOneShot(constant(0.8f, 0.15f), 0.5f);
    auto out = stepAndMix();
    EXPECT_NEAR(out.front(), 0.8f * 0.5f * 0.5f, 1e-6f);
    EXPECT_NEAR(out.back(), 0.8f * 0.5f * 0.5f, 1e-6f);
    out = stepAndMix();
    // The 50 samples left over are not heard: a one-shot that ends within a step is already gone
    // when that frame is mixed.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }))
        << "the one-shot ended during the second frame";
    EXPECT_TRUE(s.oneShots().empty());
}

TEST_F(MixerTest, FramesFollowTheClipWithoutGapsOrRepeats) {
    auto ramp = std::make_shared<engine::AudioClip>();
    ramp->seconds = 1;
    ramp->sampleRate = mixerRate;
    for (int i = 0; i < mixerRate; ++i) {
        // Sample i holds i / 1000, so a heard value tells which position of the clip it came from.
        ramp->samples.push_back(static_cast<float>(i) / mixerRate);
    }
    AudioSource& s = source(1);
    s.clip = ramp;
    s.play();
    std::vector<float> heard;
    for (int f = 0; f < 3; ++f) {
        const auto out = stepAndMix();
        heard.insert(heard.end(), out.begin(), out.end());
    }
    ASSERT_EQ(heard.size(), 300u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // The tolerance is one and a half steps of the ramp: being off by one sample passes, being
        // off by two fails.
        EXPECT_NEAR(heard[i], static_cast<float>(i) / mixerRate, 1.5e-3f) << "sample " << i;
    }
}

TEST_F(MixerTest, SilentWhenThereIsNothingToHear) {
    // All three sources are started with play(), so the silence has to come from the clip, the
    // pause or the disabled component.
    AudioSource& nameOnly = source(1);
    nameOnly.clip = engine::AudioClip::named("shot", 1);
    nameOnly.play();
    AudioSource& paused = source(1);
    paused.clip = constant(0.5f, 1);
    paused.play();
    paused.pause();
    AudioSource& disabled = source(1);
    disabled.clip = constant(0.5f, 1);
    disabled.play();
    disabled.setEnabled(false);
    const auto out = stepAndMix();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
}

TEST_F(MixerTest, LoudMixesBendUnderFullScaleAndLoopsWrap) {
    AudioSource& a = source(1);
    // 250 samples long, so over the four frames it wraps once, in the middle of the third. A
    // sample missed at the wrap would show as limit(0.9) instead of limit(1.8).
    a.clip = constant(0.9f, 0.25f);
    a.loop = true;
    a.play();
    AudioSource& b = source(1);
    b.clip = constant(0.9f, 1);
    b.play();
    for (int f = 0; f < 4; ++f) {
        const auto out = stepAndMix();
        // Exact comparison works because doubling 0.9f gives 1.8f without rounding.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == Mixer::limit(1.8f); })) << "frame " << f;
    }
    EXPECT_LT(Mixer::limit(1.8f), 1.0f);
    EXPECT_GT(Mixer::limit(1.8f), 0.95f);
}

TEST(MixerLimiter, LeavesQuietSumsAloneAndBendsLoudOnesSmoothlyUnderOne) {
    const float knee = Mixer::limiterKnee;
    // Must stay in rising order, since each result is compared with the one before.
    const float sums[] = {0.0f, 0.3f, knee, knee + 1e-3f, 0.9f, 1.0f, 1.5f, 4.0f, 1e6f};
    float previous = -1;
    for (float x : sums) {
        SCOPED_TRACE(x);
        const float y = Mixer::limit(x);
        EXPECT_EQ(Mixer::limit(-x), -y) << "symmetric";
        EXPECT_LT(y, 1.0f);
        EXPECT_GE(y, previous) << "louder in, never quieter out";
        if (x <= knee) {
            EXPECT_EQ(y, x);
        } else {
            EXPECT_LT(y, x);
        }
        previous = y;
    }
    // No kink at the knee: the slope just above it is still about 1.
    EXPECT_NEAR((Mixer::limit(knee + 1e-3f) - Mixer::limit(knee)) / 1e-3f, 1.0f, 0.01f);
    // Sums that aren't finite come out as silence; infinity is not treated as merely very loud.
    EXPECT_EQ(Mixer::limit(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Mixer::limit(std::numeric_limits<float>::infinity()), 0.0f);
}

TEST(MixerFrames, FractionalSamplesCarryOver) {
    Mixer mixer(44100);
    std::size_t total = 0;
    for (int i = 0; i < 60; ++i) {
        total += mixer.samplesFor(1.0f / 60.0f);
    }
    // 44100 / 60 is 735 samples a frame. However the float frame length rounds, a whole second may
    // be off by one sample at the most, not by one per frame.
    EXPECT_NEAR(static_cast<double>(total), 44100.0, 1.0);
}

} // namespace
