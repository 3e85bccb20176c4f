/*
 * Checks synthesised audio clips by measuring their samples rather than comparing them with stored
 * recordings. One table of sounds drives a parameterised test, which makes a sound at its usual
 * length and at twice that, then measures loudness, peak, offset and treble. The same table is the
 * reference for the clip library: names and default samples there must agree with it. The
 * remaining tests compare clips with one another or look at how the rain clip joins its own start.
 */
#include "platform/audio/Biquad.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/FoleySynth.h"
#include "platform/audio/GunSynth.h"
#include "platform/audio/VoiceSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

using engine::ClipRef;
using engine::ClipSynth;

namespace {

struct Sound {
    const char* name;  // as the library knows it
    // Takes the length in seconds, so a test can ask for other lengths than the usual one.
    std::function<ClipRef(float)> make;
    // Has to equal the length the library uses for this name, because the library's samples are
    // compared with make(seconds).
    float seconds;
    // Looping sounds are excused from starting and ending in silence; the rain's join has a test
    // of its own.
    bool loops;
};

using Samples = std::vector<float>;

// Sum of squares over the half-open range [from, to). The end is clamped to the size, so the
// default means "to the end", and an empty range gives 0. Adding up in double keeps small squares
// from being lost in a large float sum.
double energy(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double sum = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return sum;
}

// The divisor is at least 1, so an empty clip gives 0 instead of NaN.
float rms(const Samples& s) { return static_cast<float>(std::sqrt(energy(s) / static_cast<double>(std::max<std::size_t>(s.size(), 1)))); }

// Looks at magnitudes, so a deep negative swing counts as much as a positive one.
float peak(const Samples& s) {
    float p = 0;
    for (float v : s) {
        p = std::max(p, std::fabs(v));
    }
    return p;
}

// Share of the energy above 6 kHz: what makes a synthesised sound hiss and grate.
double harshness(const Samples& s) {
    // A new filter for each call: it remembers earlier samples, and must not carry one clip into
    // the next. The lambda holds it by reference for the same reason, so its memory runs on
    // through the clip.
    engine::Biquad high = engine::Biquad::highPass(6000, 0.7f, ClipSynth::sampleRate);
    Samples top(s.size());
    std::transform(s.begin(), s.end(), top.begin(), [&](float v) { return high.process(v); });
    // The small floor avoids dividing zero by zero when the clip is silent.
    return energy(top) / std::max(energy(s), 1e-12);
}

// Seconds until all but 10 % of the clip's energy has been heard: how long it rings.
float ringSeconds(const Samples& s) {
    // The total has to be known before the second pass can tell when 90 % of it has gone by.
    const double total = energy(s);
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        // An all-zero clip meets this at its first sample and so rings for 0 seconds.
        if (sum >= 0.9 * total) {
            return static_cast<float>(i) / ClipSynth::sampleRate;
        }
    }
    return static_cast<float>(s.size()) / ClipSynth::sampleRate;
}

class ClipSynthSounds : public testing::TestWithParam<Sound> {};

TEST_P(ClipSynthSounds, OfTheAskedLengthAudibleWithHeadroomAndWithoutClicks) {
    const Sound& sound = GetParam();
    // The doubled length shows that the argument is obeyed and that the level limits hold away
    // from the default too.
    for (float seconds : {sound.seconds, 2 * sound.seconds}) {
        SCOPED_TRACE(testing::Message() << sound.name << " at " << seconds << " s");
        const ClipRef clip = sound.make(seconds);
        // Fatal, unlike the checks below, because the clip is dereferenced right after.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, sound.name);
        EXPECT_FLOAT_EQ(clip->seconds, seconds);
        EXPECT_EQ(clip->sampleRate, ClipSynth::sampleRate);
        const Samples& s = clip->samples;
        // Rounded, not truncated: a length such as 0.6 has no exact float, so the product can land
        // just under a whole number. Fatal as well, since the mean and the checks of the first and
        // last sample need a filled clip.
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(seconds * ClipSynth::sampleRate)));
        EXPECT_GT(rms(s), 0.01f) << "silent";
        // At most -3 dBFS, so a few sounds at once still fit under the limiter's knee.
        EXPECT_LE(peak(s), 0.71f);
        EXPECT_GT(peak(s), 0.15f) << "too quiet to hear over the rain";
        // The start value 0.0 makes the sum a double; with a plain 0 the sum would be an int and
        // each sample would be cut to a whole number.
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
        EXPECT_LT(std::fabs(mean), 0.01) << "an offset thumps when the sound starts and stops";
        EXPECT_LT(harshness(s), 0.2) << "too much hiss above 6 kHz";
        // A one-shot is surrounded by silence, so a first or last sample away from 0 is a jump the
        // ear hears. A looping sound runs on past its end.
        if (!sound.loops) {
            EXPECT_LT(std::fabs(s.front()), 1e-3f) << "starts with a click";
            EXPECT_LT(std::fabs(s.back()), 1e-3f) << "is cut off";
        }
    }
    // Compares two separately made clips sample for sample, so any noise in a sound has to be
    // repeatable.
    EXPECT_EQ(sound.make(sound.seconds)->samples, sound.make(sound.seconds)->samples) << "the same every time";
    const ClipRef shared = engine::ClipLibrary::find(sound.name);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->samples, sound.make(sound.seconds)->samples) << "the library's copy is the default one";
    // Compares the pointers, not the samples: a second lookup must hand out the same clip.
    EXPECT_EQ(engine::ClipLibrary::find(sound.name), shared) << "made once, then shared";
}

// The lambdas fix the variant number and leave only the length open, which gives all rows one
// signature. The names double as library keys and test names, so they must be unique and match the
// library's spelling.
const Sound sounds[] = {
    {"click", [](float s) { return ClipSynth::click(s); }, 0.05f, false},
    {"ding", [](float s) { return ClipSynth::ding(s); }, 0.6f, false},
    {"death", [](float s) { return ClipSynth::death(s); }, 0.9f, false},
    {"jingle", [](float s) { return ClipSynth::jingle(s); }, 1.2f, false},
    {"rain", [](float s) { return ClipSynth::rain(s); }, 2.0f, true},
    {"typing tick", [](float s) { return ClipSynth::typingTick(s); }, 0.03f, false},
    {"pistol shot", [](float s) { return engine::GunSynth::pistolShot(s); }, 0.45f, false},
    {"rifle shot", [](float s) { return engine::GunSynth::rifleShot(s); }, 0.6f, false},
    {"sniper shot", [](float s) { return engine::GunSynth::sniperShot(s); }, 1.6f, false},
    {"grenade explosion", [](float s) { return engine::GunSynth::grenadeExplosion(s); }, 2.2f, false},
    {"impact flesh", [](float s) { return engine::FoleySynth::impactFlesh(s); }, 0.3f, false},
    {"impact stone", [](float s) { return engine::FoleySynth::impactStone(s); }, 0.3f, false},
    {"impact metal", [](float s) { return engine::FoleySynth::impactMetal(s); }, 0.45f, false},
    {"footstep 0", [](float s) { return engine::FoleySynth::footstep(0, s); }, 0.2f, false},
    {"footstep 1", [](float s) { return engine::FoleySynth::footstep(1, s); }, 0.2f, false},
    {"footstep 2", [](float s) { return engine::FoleySynth::footstep(2, s); }, 0.2f, false},
    {"footstep 3", [](float s) { return engine::FoleySynth::footstep(3, s); }, 0.2f, false},
    {"enemy shout 0", [](float s) { return engine::VoiceSynth::shout(0, s); }, 0.45f, false},
    {"enemy shout 1", [](float s) { return engine::VoiceSynth::shout(1, s); }, 0.45f, false},
    {"enemy shout 2", [](float s) { return engine::VoiceSynth::shout(2, s); }, 0.45f, false},
    {"enemy grunt 0", [](float s) { return engine::VoiceSynth::grunt(0, s); }, 0.3f, false},
    {"enemy grunt 1", [](float s) { return engine::VoiceSynth::grunt(1, s); }, 0.3f, false},
    {"enemy grunt 2", [](float s) { return engine::VoiceSynth::grunt(2, s); }, 0.3f, false},
    {"enemy death 0", [](float s) { return engine::VoiceSynth::deathCry(0, s); }, 1.0f, false},
    {"enemy death 1", [](float s) { return engine::VoiceSynth::deathCry(1, s); }, 1.0f, false},
    {"enemy death 2", [](float s) { return engine::VoiceSynth::deathCry(2, s); }, 1.0f, false},
};

// Test names may not contain spaces, so "typing tick" runs as "typing_tick".
INSTANTIATE_TEST_SUITE_P(Sounds, ClipSynthSounds, testing::ValuesIn(sounds), [](const testing::TestParamInfo<Sound>& p) {
    std::string name = p.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(ClipLibrary, EveryClipItNamesIsCheckedAboveAndUnknownNamesAreNone) {
    std::set<std::string> checked;
    for (const Sound& s : sounds) {
        checked.insert(s.name);
    }
    const auto& names = engine::ClipLibrary::names();
    // Equality of sets fails in both directions: for a library clip without a row here, and for a
    // row the library doesn't list. Order plays no part.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), checked);
    EXPECT_EQ(engine::ClipLibrary::make("kazoo"), nullptr);
}

TEST(ClipLibrary, NoTwoSoundsAreCopiesOfEachOther) {
    // Zero-lag correlation of the clips' overlap: a copy, or a copy at another level, is near 1.
    const auto& names = engine::ClipLibrary::names();
    for (std::size_t a = 0; a < names.size(); ++a) {
        // Starting after a visits each pair once and never compares a clip with itself, which
        // would correlate at 1.
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            // The reference outlives the pointer find() returns, so this relies on the library
            // holding on to its clips.
            const Samples& x = engine::ClipLibrary::find(names[a])->samples;
            const Samples& y = engine::ClipLibrary::find(names[b])->samples;
            const std::size_t n = std::min(x.size(), y.size());
            double xy = 0;
            for (std::size_t i = 0; i < n; ++i) {
                xy += static_cast<double>(x[i]) * y[i];
            }
            // Dividing by both energies takes the level out. If y is x at half volume and x has
            // energy E, xy is 0.5 E and the root of E * 0.25 E is 0.5 E too, so r is 1. The floor
            // covers a silent overlap.
            const double r = xy / std::sqrt(std::max(energy(x, 0, n) * energy(y, 0, n), 1e-12));
            // The magnitude is tested because an upside-down copy gives -1 and sounds the same.
            EXPECT_LT(std::fabs(r), 0.8) << names[a] << " and " << names[b];
        }
    }
}

TEST(GunSynth, HeavierWeaponsRingLongerAndSoundDarker) {
    // The samples are copied, since the returned clip need not live beyond this statement.
    const Samples pistol = engine::GunSynth::pistolShot()->samples;
    const Samples rifle = engine::GunSynth::rifleShot()->samples;
    const Samples sniper = engine::GunSynth::sniperShot()->samples;
    // The factor asks for a clear step, not just any difference: a pistol ringing for 0.1 s needs
    // a rifle above 0.13 s.
    EXPECT_LT(ringSeconds(pistol) * 1.3f, ringSeconds(rifle));
    EXPECT_LT(ringSeconds(rifle) * 1.3f, ringSeconds(sniper));
    // Only the two ends of the range are compared for treble; the rifle is left free.
    EXPECT_GT(harshness(pistol), harshness(sniper));
}

TEST(ClipSynthRain, LoopsWithoutASeam) {
    const ClipRef rain = ClipSynth::rain();
    const Samples& s = rain->samples;
    double steps = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        steps += std::fabs(s[i + 1] - s[i]);
    }
    const double typicalStep = steps / static_cast<double>(s.size() - 1);
    // In a loop the last sample is followed by the first, so that jump is measured against the
    // mean step between neighbours inside the clip. Four times the mean leaves room for the
    // natural spread of noise.
    EXPECT_LT(std::fabs(s.front() - s.back()), 4 * typicalStep);
}

} // namespace
