#include "platform/anim/AnimationClipLibrary.h"
#include "platform/anim/ClipMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimationClipLibrary;
using engine::ClipMixer;
using engine::JointPose;
using engine::Quat;
using engine::Vec3;

namespace {

// One joint, "arm": "swing" loops once a second turning it about x, with events at its start,
// a quarter of the way and its end; "reach" is a one-shot moving it forward; "nod" moves
// another joint only.
AnimationClipLibrary library() {
    AnimationClipLibrary lib;
    AnimationClip swing("swing", 1, true);
    swing.addRotationKey("arm", 0, Quat::euler(0, 0, 0));
    swing.addRotationKey("arm", 0.5f, Quat::euler(80, 0, 0));
    swing.addEvent(0, "start");
    swing.addEvent(0.25f, "quarter");
    swing.addEvent(1, "end");
    lib.add(std::move(swing));
    AnimationClip reach("reach", 0.5f, false);
    reach.addPositionKey("arm", 0, {0, 1, 0});
    reach.addPositionKey("arm", 0.5f, {0, 1, 2});
    reach.addEvent(0.5f, "reached");
    lib.add(std::move(reach));
    AnimationClip nod("nod", 1, true);
    nod.addRotationKey("head", 0, Quat::euler(20, 0, 0));
    lib.add(std::move(nod));
    return lib;
}

const std::vector<JointPose> rest{{Quat::identity(), {0, 1, 0}}, {Quat::identity(), {0, 2, 0}}};

class Mixer : public ::testing::Test {
protected:
    AnimationClipLibrary lib = library();
    ClipMixer mixer;
    std::vector<AnimationEvent> events;
    int swing = lib.find("swing");
    int reach = lib.find("reach");
    int nod = lib.find("nod");

    bool step(float seconds) { return mixer.advance(lib, seconds, events); }
    JointPose pose(int joint) const {
        std::vector<JointPose> out(rest.size());
        mixer.evaluate(lib, rest, out);
        return out[static_cast<std::size_t>(joint)];
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const AnimationEvent& e : events) out.push_back(e.message);
        return out;
    }
};

TEST_F(Mixer, CrossFadeHandsTheWeightOverEvenlyAndBlendsThePose) {
    mixer.play(swing);
    step(0.5f);  // the arm is at 80 degrees
    mixer.crossFade(reach, 0.3f);
    struct Expect {
        float after;
        float reachWeight;
    };
    for (const Expect e : {Expect{0.075f, 0.25f}, Expect{0.075f, 0.5f}, Expect{0.15f, 1.0f}}) {
        step(e.after);
        EXPECT_NEAR(mixer.weight(reach), e.reachWeight, 1e-4f);
        EXPECT_NEAR(mixer.weight(swing), 1 - e.reachWeight, 1e-4f);
    }
    EXPECT_FALSE(mixer.isPlaying(swing)) << "faded out and dropped";
    EXPECT_FALSE(mixer.fading());
}

TEST_F(Mixer, HalfWayThroughAFadeThePoseIsHalfOfEach) {
    mixer.play(nod);  // leaves "arm" at rest: identity, (0, 1, 0)
    mixer.crossFade(reach, 1.0f);
    step(0.5f);  // reach has run to its end: (0, 1, 2)
    const JointPose arm = pose(0);
    EXPECT_NEAR(arm.position.z, 1.0f, 1e-4f);
    // The head is moved by nod only, so it is half way between nod's 20 degrees and rest.
    EXPECT_NEAR(Quat::angle(pose(1).rotation, Quat::euler(10, 0, 0)), 0, 0.05f);
}

TEST_F(Mixer, FadingInFromNothingStartsFromTheRestPose) {
    mixer.crossFade(nod, 0.4f);
    step(0.2f);
    EXPECT_NEAR(Quat::angle(pose(1).rotation, Quat::euler(10, 0, 0)), 0, 0.05f);
    EXPECT_NEAR(mixer.weight(nod), 0.5f, 1e-4f);
}

TEST_F(Mixer, AskingForTheSameFadeEveryFrameStillEndsOnTime) {
    mixer.play(swing);
    for (int i = 0; i < 18; ++i) {  // 0.3 s at 60 frames a second
        mixer.crossFade(nod, 0.3f);
        step(1.0f / 60.0f);
    }
    EXPECT_NEAR(mixer.weight(nod), 1.0f, 1e-3f);
    EXPECT_FALSE(mixer.isPlaying(swing));
}

TEST_F(Mixer, AClipStillPlayingCarriesOnUnlessRestarted) {
    mixer.play(swing);
    step(0.4f);
    mixer.crossFade(swing, 0.3f);
    EXPECT_NEAR(mixer.currentTime(), 0.4f, 1e-5f);
    mixer.crossFade(swing, 0.3f, true);
    EXPECT_NEAR(mixer.currentTime(), 0.0f, 1e-5f);
    // Restarts in a flurry stay a bounded mix whose weights still add up.
    for (int i = 0; i < 40; ++i) {
        mixer.crossFade(swing, 0.3f, true);
        step(0.001f);
    }
    EXPECT_LE(mixer.weight(swing), 1.0f + 1e-5f);
    EXPECT_GT(mixer.weight(swing), 0.99f);
}

// Each event of a looping clip, once per pass, in order, whatever the frame length: a frame
// that steps over an event's time, or over several passes, still delivers each pass's events.
class LoopEvents : public Mixer, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(LoopEvents, FireOncePerPassWhateverTheStep) {
    const auto [seconds, steps] = GetParam();
    mixer.play(swing);
    int ended = 0;
    for (int i = 0; i < steps; ++i) {
        ended += step(seconds) ? 1 : 0;
    }
    // 2.9 s of a 1 s loop: three starts and quarters, two ends.
    const std::vector<std::string> expected{"start", "quarter", "end", "start", "quarter", "end", "start", "quarter"};
    EXPECT_EQ(messages(), expected) << seconds << " s frames";
    EXPECT_EQ(ended, steps == 1 ? 1 : 2) << "a single step reports that some pass ended";
    EXPECT_NEAR(mixer.currentTime(), 0.9f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Steps, LoopEvents,
                         ::testing::Values(std::pair{1.0f / 60.0f, 174}, std::pair{0.1f, 29},
                                           std::pair{0.29f, 10}, std::pair{0.725f, 4}, std::pair{1.45f, 2},
                                           std::pair{2.9f, 1}));

TEST_F(Mixer, AOneShotEndsOnceAndHoldsItsLastFrame) {
    mixer.play(reach);
    int ended = 0;
    for (int i = 0; i < 60; ++i) {
        ended += step(1.0f / 60.0f) ? 1 : 0;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(messages(), std::vector<std::string>{"reached"});
    EXPECT_FALSE(mixer.isPlaying(reach));
    EXPECT_TRUE(mixer.currentFinished());
    EXPECT_TRUE(mixer.settled());
    EXPECT_NEAR(pose(0).position.z, 2.0f, 1e-5f);
    // Faded to again once finished, it plays again from the start.
    mixer.crossFade(reach, 0.1f);
    EXPECT_TRUE(mixer.isPlaying(reach));
    EXPECT_NEAR(mixer.currentTime(), 0.0f, 1e-5f);
}

TEST_F(Mixer, AClipFadingOutSendsNoEvents) {
    mixer.play(swing);
    step(0.1f);
    mixer.crossFade(nod, 0.5f);
    events.clear();
    step(0.3f);  // swing passes its quarter while fading out
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(mixer.isPlaying(swing)) << "still in the mix until its weight is gone";
}

} // namespace
