#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"

#include <functional>
#include <memory>

namespace engine::fps {

// One pending call after a delay in game (scaled) time, run as a routine of the behaviour that
// holds the timer: it holds while the time scale is 0 and is dropped when that behaviour's
// object is switched off or destroyed. Starting it again replaces the pending call.
class Timer {
public:
    Timer() = default;
    // A copied component starts with nothing pending: routines are not copied.
    Timer(const Timer&) {}
    Timer& operator=(const Timer&) = delete;

    // `owner` should be the behaviour that holds this timer. Returns false (and calls nothing)
    // when the owner's object is switched off.
    bool start(Behaviour& owner, float delay, std::function<void()> call);
    void cancel();
    // True from start until the call begins, unless cancelled or dropped.
    bool pending() const;

private:
    Ref<Behaviour> owner_;
    RoutineId routine_ = 0;
    std::shared_ptr<bool> armed_;
};

} // namespace engine::fps
