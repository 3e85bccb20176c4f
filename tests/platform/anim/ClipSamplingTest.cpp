/*
 * Tests the data under the animation system: how a track finds a value between, before and after
 * its keys, and what a clip accepts when it is filled. Positions are checked through a table on
 * one track with gaps at both ends, rotations by the angle between the sampled and the expected
 * turn. The clip tests cover normalised keys, refused times and the sorting of events.
 */
#include "platform/anim/AnimationClip.h"
#include "platform/anim/KeyTrack.h"
#include "platform/core/Quat.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

using engine::KeyTrack;
using engine::Quat;
using engine::Vec3;

namespace {

// Keys at 0.25 s and 0.75 s of a 1 s clip, so both ends have a gap to hold or wrap across.
KeyTrack<Vec3> gappedTrack() {
    KeyTrack<Vec3> t;
    t.add(0.25f, {0, 0, 0});
    t.add(0.75f, {10, 0, 0});
    return t;
}

struct SampleCase {
    const char* what;
    float time;
    bool loop;
    float expectedX;
};

class PositionSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(PositionSampling, InterpolatesHoldsOrWraps) {
    const SampleCase& c = GetParam();
    // The track holds only its keys, so the clip's length is passed in; a loop needs it to measure
    // the gap round the end.
    EXPECT_NEAR(gappedTrack().sample(c.time, 1.0f, c.loop).x, c.expectedX, 1e-4f) << c.what;
}

// Between keys, 0.375 s is 0.125 of the 0.5 s gap, a quarter of the way from 0 to 10, so 2.5.
// Looping, 0.2 s counts as 1.2 s: 0.45 of the 0.5 s from 0.75 to 1.25, nine tenths of the way from
// 10 back to 0, so 1.
INSTANTIATE_TEST_SUITE_P(
    Table, PositionSampling,
    ::testing::Values(SampleCase{"on a key", 0.25f, false, 0}, SampleCase{"between keys", 0.5f, false, 5},
                      SampleCase{"a quarter of the way", 0.375f, false, 2.5f},
                      SampleCase{"before the first key, one-shot: held", 0.1f, false, 0},
                      SampleCase{"after the last key, one-shot: held", 0.95f, false, 10},
                      // The loop closes from 0.75 back round to 0.25 + 1: half way is 0.25 s on.
                      SampleCase{"after the last key, looping: towards the first", 1.0f, true, 5},
                      SampleCase{"before the first key, looping: from the last", 0.0f, true, 5},
                      SampleCase{"just before the first key, looping", 0.2f, true, 1},
                      SampleCase{"between keys, looping", 0.5f, true, 5}),
    [](const ::testing::TestParamInfo<SampleCase>& param) {
        // GoogleTest takes only letters, digits and underscores in these names, so "on a key"
        // becomes "on_a_key". Two rows must not end up with the same name.
        std::string name = param.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(RotationSampling, SlerpsTheShortWayAtAnEvenRate) {
    KeyTrack<Quat> t;
    t.add(0, Quat::euler(0, 0, 0));
    t.add(1, Quat::euler(0, 90, 0));
    for (const float at : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_NEAR(Quat::angle(t.sample(at, 1, false), Quat::euler(0, 90 * at, 0)), 0, 0.05f) << at;
    }
    // 350 degrees is -10: the key reached the short way, not by a whole turn.
    KeyTrack<Quat> across;
    across.add(0, Quat::euler(0, 10, 0));
    across.add(1, Quat::euler(0, 350, 0));
    // Half way along the short arc from 10 to -10 degrees is no turn at all; the long way round
    // would give 180.
    EXPECT_NEAR(Quat::angle(across.sample(0.5f, 1, false), Quat::identity()), 0, 0.05f);
}

TEST(RotationSampling, EulerAndQuaternionKeysOfTheSamePoseAgree) {
    engine::AnimationClip clip("bow", 1, false);
    clip.addRotationKey("spine", 0, Quat::euler(30, 0, 0));
    const Quat q = Quat::angleAxis(30, Vec3::right());
    clip.addRotationKey("spine2", 0, {q.x * 2, q.y * 2, q.z * 2, q.w * 2});  // kept normalised
    const auto& c = clip.channels();
    ASSERT_EQ(c.size(), 2u);
    // Each track has a single key at 0, so the sample at 0.5 s is that key held.
    EXPECT_NEAR(Quat::angle(c[0].rotations.sample(0.5f, 1, false), c[1].rotations.sample(0.5f, 1, false)), 0, 0.01f);
}

TEST(ClipData, RefusesKeysOutOfOrderOrOutsideTheClipAndSortsEvents) {
    engine::AnimationClip clip("wave", 2, true);
    clip.addRotationKey("arm", 0.5f, Quat::identity());
    // A key at the same time as the one before is refused too: times must strictly increase.
    EXPECT_THROW(clip.addRotationKey("arm", 0.5f, Quat::identity()), std::invalid_argument);
    EXPECT_THROW(clip.addRotationKey("arm", 0.2f, Quat::identity()), std::invalid_argument);
    EXPECT_THROW(clip.addPositionKey("arm", 2.5f, Vec3::zero()), std::invalid_argument);
    EXPECT_THROW(engine::AnimationClip("empty", 0, false), std::invalid_argument);
    // Added latest first, so the order checked below can only come from sorting.
    clip.addEvent(1.5f, "late");
    clip.addEvent(0.5f, "early");
    ASSERT_EQ(clip.events().size(), 2u);
    EXPECT_EQ(clip.events()[0].message, "early");
    EXPECT_EQ(clip.channelIndex("arm"), 0);
    EXPECT_EQ(clip.channelIndex("leg"), -1);
}

} // namespace
