/*
 * Runs the start and stop of one player state: conditions are asked first, then the state changes,
 * then listeners are told. The first refusal ends the attempt with nothing changed and no signal
 * sent.
 */
#include "platform/kits/fps/Activity.h"

#include <utility>

namespace engine::fps {

template <class F, class... A>
bool Activity::allow(std::vector<Condition<F>>& conditions, A... args) {
    std::erase_if(conditions, [](const Condition<F>& c) { return !c.owner; });
    // A copy: a condition may add or remove conditions.
    const std::vector<Condition<F>> snapshot = conditions;
    for (const Condition<F>& c : snapshot) {
        // The owner is checked again because an earlier condition in this loop may have destroyed
        // it.
        if (c.owner && !c.test(args...)) {
            return false;
        }
    }
    return true;
}

bool Activity::tryStart(int argument) {
    if (active_ || !allow(startConditions_, argument)) {
        return false;
    }
    // State and argument are set before the signal, so listeners already see the new values. A
    // listener may even stop the activity again, and this call still returns true.
    active_ = true;
    argument_ = argument;
    started_.send();
    return true;
}

bool Activity::tryStop() {
    if (!active_ || !allow(stopConditions_)) {
        return false;
    }
    active_ = false;
    stopped_.send();
    return true;
}

void Activity::addStartCondition(Behaviour& owner, StartCondition condition) {
    startConditions_.push_back({Ref<Behaviour>(owner), std::move(condition)});
}

void Activity::addStartCondition(Behaviour& owner, std::function<bool()> condition) {
    addStartCondition(owner, [test = std::move(condition)](int) { return test(); });
}

void Activity::addStopCondition(Behaviour& owner, StopCondition condition) {
    stopConditions_.push_back({Ref<Behaviour>(owner), std::move(condition)});
}

// Entries whose owner is already gone are swept out along with this owner's.
void Activity::removeAll(const Behaviour& owner) {
    std::erase_if(startConditions_, [&](const auto& c) { return !c.owner || c.owner.get() == &owner; });
    std::erase_if(stopConditions_, [&](const auto& c) { return !c.owner || c.owner.get() == &owner; });
    started_.disconnect(owner);
    stopped_.disconnect(owner);
}

} // namespace engine::fps
