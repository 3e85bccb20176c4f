/*
 * Moves the time scale toward a target and later back to 1. Start sets the target and the
 * real-time end, then update does the work and must be called each frame. Each write goes through
 * apply, which keeps the physics step in proportion to the scale.
 */
#include "platform/kits/bullettime/SlowMotion.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::bullettime {

namespace {
// Real-time ends are compared with a little slack, as the engine's waits are.
constexpr double slowMotionEndTolerance = 1e-5;
} // namespace

void SlowMotion::start(Time& time, float target, float realSeconds, Apply how) {
    target_ = std::max(target, 0.0f);
    duration_ = realSeconds;
    start_ = time.realTime();
    running_ = true;
    returning_ = false;
    if (how == Apply::AtOnce) {
        apply(time, target_);
    }
}

void SlowMotion::update(Time& time) {
    if (running_ && time.realTime() + slowMotionEndTolerance >= start_ + duration_) {
        running_ = false;
        returning_ = true;
        target_ = 1;
    }
    if (!active()) {
        return;
    }
    const float old = time.timeScale();
    // Half the remaining gap per call, whatever the frame's length: from 1 with a target of 0.2
    // the scale goes 0.6, 0.4, 0.3.
    float next = old + (target_ - old) * easing;
    if (returning_ && std::fabs(1.0f - next) <= settleTolerance) {
        next = 1;
        returning_ = false;
    }
    apply(time, next);
}

void SlowMotion::cancel(Time& time) {
    if (active()) {
        apply(time, 1);
    }
    running_ = false;
    returning_ = false;
    target_ = 1;
}

void SlowMotion::apply(Time& time, float scale) {
    time.setTimeScale(scale);
    time.setFixedDeltaTime(Time::defaultFixedDeltaTime * scale);
}

} // namespace engine::bullettime
