#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (hasOwner()) {
        engine().lifecycle().enabledChanged(*this);
    }
}

Time& Behaviour::time() const { return engine().time(); }

Random& Behaviour::random() const { return engine().random(); }

RoutineId Behaviour::startRoutine(Routine routine) {
    if (dying_ || gameObject().dying()) {
        Log::warning("routine not started: object \"" + gameObject().name() + "\" is being destroyed");
        return 0;
    }
    if (!gameObject().activeInHierarchy()) {
        Log::warning("routine not started: object \"" + gameObject().name() + "\" is inactive");
        return 0;
    }
    return engine().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { engine().scheduler().stop(id); }

void Behaviour::stopAllRoutines() { engine().scheduler().stopAll(*this); }

namespace {
Routine callAfter(std::function<void()> call, float delay) {
    co_await WaitSeconds{delay};
    call();
}

// Waits until scaled time `at`.
detail::WaitAwaiter until(const Time& time, double at) {
    return {{RoutineWait::Kind::ScaledSeconds, at - time.time(), {}}};
}

// Repeats are due at start + k x interval, never measured from the previous run, so they do not
// drift. A routine runs at most once a frame: when a long frame passes several due times, one
// run stands for them and the next is the first due time after now.
Routine callEvery(const Time& time, std::function<void()> call, float delay, float interval) {
    const double start = time.time() + std::max(delay, 0.0f);
    co_await until(time, start);
    for (;;) {
        call();
        if (interval > 0.0f) {
            const double passed = std::floor((time.time() + Scheduler::waitTolerance - start) / interval);
            co_await until(time, start + (passed + 1) * interval);
        } else {
            co_await NextFrame{};
        }
    }
}
} // namespace

RoutineId Behaviour::invoke(std::function<void()> call, float delay) {
    return startRoutine(callAfter(std::move(call), delay));
}

RoutineId Behaviour::invokeRepeating(std::function<void()> call, float delay, float interval) {
    return startRoutine(callEvery(time(), std::move(call), delay, interval));
}

} // namespace engine
