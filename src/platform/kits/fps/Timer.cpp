/*
 * Runs one delayed call as a routine of the owner, guarded by a flag shared with the routine. Each
 * start makes a new flag, so a replaced call still sees its own cleared one and does nothing.
 */
#include "platform/kits/fps/Timer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine::fps {

bool Timer::start(Behaviour& owner, float delay, std::function<void()> call) {
    cancel();
    if (!owner.gameObject().activeInHierarchy()) {
        return false;
    }
    owner_ = &owner;
    armed_ = std::make_shared<bool>(true);
    routine_ = owner.invoke(
        [armed = armed_, call = std::move(call)] {
            if (*armed) {
                *armed = false;
                // The flag is already cleared, so pending() is false during the call.
                call();
            }
        },
        delay);
    return routine_ != 0;
}

void Timer::cancel() {
    if (armed_) {
        *armed_ = false;
    }
    if (owner_ && routine_ != 0) {
        owner_->stopRoutine(routine_);
    }
    routine_ = 0;
}

bool Timer::pending() const {
    return armed_ && *armed_ && owner_ && owner_->engine().scheduler().running(routine_);
}

} // namespace engine::fps
