#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// The game's clocks. The loop feeds each frame's real duration from outside (the wall clock on
// the desktop, a fixed step in tests and headless runs); nothing here reads the wall clock.
class Time {
public:
    // Seconds of scaled time since the engine started; stops while the time scale is 0.
    double time() const { return time_; }
    // Seconds of real time since the engine started; runs on whatever the time scale.
    double realTime() const { return realTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

    // Length of one physics step in scaled seconds. Slow-motion code shortens it together with
    // the time scale so physics stays smooth.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = std::max(seconds, 0.0001f); }
    static constexpr float defaultFixedDeltaTime = 0.02f;

    // Called by the engine at the start of each frame.
    void beginFrame(float realSeconds) {
        unscaledDeltaTime_ = std::max(realSeconds, 0.0f);
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        time_ += deltaTime_;
        realTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }

private:
    double time_ = 0;
    double realTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = defaultFixedDeltaTime;
    std::int64_t frameCount_ = 0;
};

} // namespace engine
