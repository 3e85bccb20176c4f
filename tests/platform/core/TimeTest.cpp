/*
 * Checks the clocks after frames at three time scales, and the lower limit of the scale.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

TEST(Time, ScaledAndRealClocksAndFrameDurations) {
    engine::Engine engine;
    engine::Time& t = engine.time();
    engine.step(0.1f);
    t.setTimeScale(0.5f);
    engine.step(0.1f);
    t.setTimeScale(0.0f);
    engine.step(0.1f);

    EXPECT_EQ(t.frameCount(), 3);
    EXPECT_NEAR(t.realTime(), 0.3, 1e-6);
    // The three frames add 0.1 * 1, 0.1 * 0.5 and 0.1 * 0, which makes 0.15.
    EXPECT_NEAR(t.time(), 0.15, 1e-6);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
}

TEST(Time, NegativeScaleMeansPaused) {
    engine::Time t;
    t.setTimeScale(-2.0f);
    EXPECT_FLOAT_EQ(t.timeScale(), 0.0f);
}
