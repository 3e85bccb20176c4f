/*
 * Checks TimeUtility's fade of the time scale, both as single steps with known results and as a
 * long run of frames. A fade uses the scaled time of the latest frame, so the scale is set first,
 * then a frame is stepped, then the fade is called.
 */
#include "platform/core/Engine.h"
#include "platform/kits/fps/TimeUtility.h"

#include <gtest/gtest.h>

using engine::fps::TimeUtility;

TEST(FpsTimeUtility, FadeClosesTheGapByFrameTimeTimesSixtyTimesSpeedAndScalesTheFixedStep) {
    struct Case {
        float scale;
        float frame;
        float target;
        float speed;
        float expected;
    };
    // The share of the gap closed is scale × frame × 60 × speed. In the second case that is 0.5 of
    // the gap from 1 to 0.1, giving 0.55; in the third, 1/30 × 60 × 0.25 = 0.5 of the gap to 0.2,
    // giving 0.6.
    const Case cases[] = {
        // The dead player's fade out of slow motion: 3 × frame time of the gap per frame.
        {0.5f, 1.0f / 60, 1.0f, 0.05f, 0.5f + 0.5f * (0.5f / 60 * 3)},
        {1.0f, 1.0f / 60, 0.1f, 0.5f, 0.55f},
        {1.0f, 1.0f / 30, 0.2f, 0.25f, 0.6f},
        // A step past the target stops at it.
        {0.2f, 1.0f / 60, 1.0f, 10.0f, 1.0f},
        // Paused: no scaled frame time, no change.
        {0.0f, 1.0f / 60, 1.0f, 0.05f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " target " << c.target << " speed " << c.speed);
        engine::Engine engine;
        TimeUtility::setTimeScale(engine, c.scale);
        engine.step(c.frame);
        TimeUtility::fadeTimeScale(engine, c.target, c.speed);
        EXPECT_NEAR(engine.time().timeScale(), c.expected, 1e-5f);
        // The fixed step is 0.02 s times the scale, so 0.55 gives 0.011, with a floor of 0.0001
        // for a stopped game.
        EXPECT_NEAR(engine.time().fixedDeltaTime(), std::max(0.02f * c.expected, 0.0001f), 1e-7f);
        EXPECT_GT(engine.time().fixedDeltaTime(), 0.0f) << "never a zero fixed step";
    }
}

TEST(FpsTimeUtility, RepeatedFadesApproachTheTargetWithoutPassingIt) {
    engine::Engine engine;
    TimeUtility::setTimeScale(engine, 0.1f);
    float last = 0.1f;
    // The fade starts slowly because its frame time is scaled too: at 0.1 the first step closes
    // only 0.1 × 0.05 = 0.005 of the gap.
    for (int i = 0; i < 600; ++i) {
        engine.step(1.0f / 60);
        TimeUtility::fadeTimeScale(engine, 1.0f, 0.05f);
        ASSERT_GE(engine.time().timeScale(), last);
        ASSERT_LE(engine.time().timeScale(), 1.0f);
        last = engine.time().timeScale();
    }
    EXPECT_GT(last, 0.95f);
}
