/*
 * Sets or fades the engine's time scale, with both routes ending in setTimeScale() so the physics
 * step follows.
 */
#include "platform/kits/fps/TimeUtility.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace engine::fps {

void TimeUtility::fadeTimeScale(Engine& engine, float target, float speed) {
    const Time& time = engine.time();
    // At 1/60 s per frame and speed 0.1, the step is 0.1 of the remaining distance.
    const float step = std::clamp(time.deltaTime() * 60.0f * speed, 0.0f, 1.0f);
    setTimeScale(engine, time.timeScale() + (target - time.timeScale()) * step);
}

void TimeUtility::setTimeScale(Engine& engine, float scale) {
    Time& time = engine.time();
    time.setTimeScale(scale);
    // setFixedDeltaTime keeps it above zero when the game is paused.
    time.setFixedDeltaTime(Time::defaultFixedDeltaTime * time.timeScale());
}

} // namespace engine::fps
