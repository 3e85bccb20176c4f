#include "scenes/RainSceneFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/OfflineAudioDevice.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/ControlNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace vantrel::testing {
namespace {

namespace names = engine::touch::names;

struct Loudness {
    float rms = 0;
    float peak = 0;
    bool finite = true;
};

Loudness measure(std::span<const float> s) {
    Loudness l;
    double sum = 0;
    for (float v : s) {
        l.finite = l.finite && std::isfinite(v);
        l.peak = std::max(l.peak, std::fabs(v));
        sum += static_cast<double>(v) * v;
    }
    l.rms = s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    return l;
}

// The chapter's real sound, rendered offline the way the desktop's device would play it.
class RainSound : public RainSceneFixture {
protected:
    engine::OfflineAudioDevice device{2.0f};

    // Frames of play with their sound; the fire button held down at the nearest enemy if asked.
    void playAndListen(float seconds, bool firing) {
        engine::InputState& input = engine::InputSource::find(engine)->state;
        controls().setButtonHeld(names::fire, firing);
        for (int i = 0; i < static_cast<int>(std::lround(seconds / frame)); ++i) {
            if (firing && !livingEnemies().empty()) {
                aimAt(*livingEnemies().front());
            }
            engine.step(frame);
            input.beginFrame();
            device.play(engine, frame);
        }
        controls().setButtonHeld(names::fire, false);
    }

    int shotsHeard() { return find("PlayerCamera").getComponent<engine::AudioSource>()->timesStarted(); }
};

TEST_F(RainSound, ASecondOfGunfireInTheRainIsLoudAndNeverClips) {
    playChapter0(0);
    runUntilArmed();
    // The rifle, which fires as long as the button is held.
    controls().tapButton(names::weaponNext);
    playAndListen(0.5f, false);
    const Loudness rain = measure(device.recording());
    device.rewind();

    const int shotsBefore = shotsHeard();
    playAndListen(1.0f, true);
    const Loudness fight = measure(device.recording());

    // The kill camera slows the world down after each shot, so a real second holds only a few.
    EXPECT_GE(shotsHeard() - shotsBefore, 2) << "the rifle fired through the second";
    EXPECT_EQ(device.recording().size(), 44100u);
    EXPECT_TRUE(fight.finite);
    EXPECT_GT(rain.rms, 0.01f) << "the rain is heard between the shots";
    EXPECT_GT(fight.rms, 1.5f * rain.rms) << "the shots are heard over the rain";
    // Headroom: the loudest moment stays under the limiter's knee, so the limiter is a safety
    // net rather than part of the sound.
    EXPECT_LT(fight.peak, engine::Mixer::limiterKnee);
}

} // namespace
} // namespace vantrel::testing
