#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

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
    if (!gameObject().activeInHierarchy() || destroyed_) {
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

Routine callEvery(std::function<void()> call, float delay, float interval) {
    co_await WaitSeconds{delay};
    for (;;) {
        call();
        if (interval > 0.0f) {
            co_await WaitSeconds{interval};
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
    return startRoutine(callEvery(std::move(call), delay, interval));
}

} // namespace engine
