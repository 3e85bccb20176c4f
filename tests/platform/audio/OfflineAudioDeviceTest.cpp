/*
 * Has an offline device record an engine's sound into a buffer of fixed length, then checks the
 * samples and the count of those that didn't fit. A frame takes two calls in order, engine.step
 * and then device.play with the same duration, because the device records the stretch just
 * stepped. Rewinding empties the recording while the sources keep their place.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OfflineAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int offlineDeviceRate = 1000;

TEST(OfflineAudioDevice, RecordsEachFrameAfterTheLastAndDropsWhatRunsPastItsEnd) {
    engine::Engine engine;
    auto ramp = std::make_shared<engine::AudioClip>();
    ramp->seconds = 1;
    ramp->sampleRate = offlineDeviceRate;
    for (int i = 0; i < offlineDeviceRate; ++i) {
        ramp->samples.push_back(0.5f * static_cast<float>(i) / offlineDeviceRate);
    }
    auto& source = engine.createObject("speaker").addComponent<engine::AudioSource>();
    source.clip = ramp;
    source.play();

    // Room for 250 samples; three frames bring 300, so the last 50 are dropped and counted.
    engine::OfflineAudioDevice device(0.25f, offlineDeviceRate);
    for (int frame = 0; frame < 3; ++frame) {
        engine.step(0.1f);
        device.play(engine, 0.1f);
    }
    const auto heard = device.recording();
    ASSERT_EQ(heard.size(), 250u);
    EXPECT_EQ(device.droppedSamples(), 50u);
    for (std::size_t i = 0; i < heard.size(); i += 10) {
        EXPECT_NEAR(heard[i], 0.5f * static_cast<float>(i) / offlineDeviceRate, 1e-3f) << "sample " << i;
    }

    device.rewind();
    engine.step(0.1f);
    device.play(engine, 0.1f);
    ASSERT_EQ(device.recording().size(), 100u);
    // The source had played 0.3 s before this frame, so the ramp stands at 0.5 * 0.3 = 0.15, not
    // back at 0.
    EXPECT_NEAR(device.recording()[0], 0.5f * 0.3f, 1e-3f) << "goes on where the sound is now";
    EXPECT_EQ(device.droppedSamples(), 0u);
}

TEST(OfflineAudioDevice, HearsTheListenersVolume) {
    engine::Engine engine;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->seconds = 1;
    clip->sampleRate = offlineDeviceRate;
    clip->samples.assign(offlineDeviceRate, 0.4f);
    auto& source = engine.createObject("speaker").addComponent<engine::AudioSource>();
    source.clip = clip;
    source.play();
    engine::AudioListener::setVolume(0.5f);
    engine::OfflineAudioDevice device(1, offlineDeviceRate);
    engine.step(0.1f);
    device.play(engine, 0.1f);
    // The volume is static and would leak into later tests. It is reset before the assertion,
    // which leaves the test at once when it fails.
    engine::AudioListener::setVolume(1);
    ASSERT_FALSE(device.recording().empty());
    EXPECT_FLOAT_EQ(device.recording().back(), 0.2f);
}

} // namespace
