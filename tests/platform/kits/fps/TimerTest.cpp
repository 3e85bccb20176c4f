/*
 * Checks that Timer makes one delayed call for its owner, counted in scaled game time, and that a
 * restart, a cancel or switching the owner off drops the pending call. The callbacks push numbers
 * into calls, so a test can tell which of several starts got through. Frames are 0.1 s long.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/Timer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::fps::Timer;

namespace {
class FpsTimer : public testing::Test {
protected:
    engine::Engine engine;
    engine::GameObject& object = engine.createObject("Owner");
    engine::Behaviour& owner = object.addComponent<engine::Behaviour>();
    Timer timer;
    std::vector<int> calls;

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.step(0.1f);
        }
    }
};
} // namespace

TEST_F(FpsTimer, CallsOnceAfterItsDelayInGameTime) {
    ASSERT_TRUE(timer.start(owner, 0.5f, [this] { calls.push_back(1); }));
    engine.time().setTimeScale(0);
    // A full second of unscaled time, twice the delay, must not count.
    run(10);
    EXPECT_TRUE(calls.empty()) << "held while the game is stopped";
    engine.time().setTimeScale(1);
    // Four frames make 0.4 s, still short of 0.5; the fifth reaches it.
    run(4);
    EXPECT_TRUE(timer.pending());
    run(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_FALSE(timer.pending());
    run(10);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FpsTimer, AStartReplacesThePendingCallAndCancelDropsIt) {
    timer.start(owner, 0.2f, [this] { calls.push_back(1); });
    timer.start(owner, 0.4f, [this] { calls.push_back(2); });
    // 0.5 s outlasts both delays, so a first call that survived the restart would be seen.
    run(5);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    timer.start(owner, 0.2f, [this] { calls.push_back(3); });
    timer.cancel();
    run(5);
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST_F(FpsTimer, SwitchingTheOwnerOffDropsTheCall) {
    timer.start(owner, 0.2f, [this] { calls.push_back(1); });
    object.setActive(false);
    EXPECT_FALSE(timer.pending());
    EXPECT_FALSE(timer.start(owner, 0.2f, [this] { calls.push_back(2); })) << "nor can it start while off";
    // Switching the owner back on does not revive the dropped call.
    object.setActive(true);
    run(5);
    EXPECT_TRUE(calls.empty());
}
