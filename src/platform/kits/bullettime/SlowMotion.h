#pragma once

namespace engine {
class Time;
}

namespace engine::bullettime {

// The engine's time scale during an action shot. While a slow motion runs, every frame moves the
// time scale halfway to its target and scales the physics step with it; once its duration has
// passed in real time the target becomes 1 and the scale eases back the same way, after which
// the time scale is left alone again.
class SlowMotion {
public:
    enum class Apply { AtOnce, Eased };
    static constexpr float easing = 0.5f;
    // How close to 1 the returning scale must come before it is set to exactly 1.
    static constexpr float settleTolerance = 1e-3f;

    // `AtOnce` also sets the time scale to `target` now; `Eased` only sets the target.
    void start(Time& time, float target, float realSeconds, Apply apply);
    // Once per frame.
    void update(Time& time);
    // Back to normal time at once, when the camera that drives it goes away.
    void cancel(Time& time);

    // Slowing: the duration has not yet passed.
    bool running() const { return running_; }
    // Slowing or easing back; the time scale is ours to write.
    bool active() const { return running_ || returning_; }
    float target() const { return target_; }
    float duration() const { return duration_; }
    double startTime() const { return start_; }

private:
    static void apply(Time& time, float scale);

    float target_ = 1;
    float duration_ = 0;
    double start_ = 0;
    bool running_ = false;
    bool returning_ = false;
};

} // namespace engine::bullettime
