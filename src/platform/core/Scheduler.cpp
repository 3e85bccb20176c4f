#include "platform/core/Scheduler.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Waits are measured in float seconds fed frame by frame; this keeps a 1 s wait stepped at 1/60 s
// from slipping a frame on rounding.
constexpr double waitTolerance = 1e-5;
} // namespace

Scheduler::~Scheduler() { clear(); }

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) {
        return 0;
    }
    const RoutineId id = nextId_++;
    entries_.push_back({id, &owner, handle, 0.0, time_.frameCount(), false, false});
    ++owner.routineCount_;
    if (!resume(entries_.size() - 1)) {
        return 0;
    }
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id && !e.stopped) {
            release(e);
        }
    }
}

void Scheduler::stopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    for (Entry& e : entries_) {
        if (e.owner == &owner && !e.stopped) {
            release(e);
        }
    }
}

bool Scheduler::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

void Scheduler::release(Entry& entry) {
    entry.stopped = true;
    --entry.owner->routineCount_;
}

bool Scheduler::ready(const Entry& e) const {
    if (e.stopped || e.suspendedInFrame >= time_.frameCount()) {
        return false;
    }
    const RoutineWait& wait = e.handle.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::ScaledSeconds: return time_.time() + waitTolerance >= e.resumeAt;
    case RoutineWait::Kind::RealSeconds: return time_.realTime() + waitTolerance >= e.resumeAt;
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

void Scheduler::noteWait(Entry& e) {
    const RoutineWait& wait = e.handle.promise().wait;
    e.suspendedInFrame = time_.frameCount();
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) {
        e.resumeAt = time_.time() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
        e.resumeAt = time_.realTime() + wait.seconds;
    }
}

bool Scheduler::resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    handle.resume();
    // The routine may have started others, so the vector may have moved.
    Entry& e = entries_[index];
    e.running = false;
    if (std::exception_ptr failure = handle.promise().failure) {
        if (!e.stopped) {
            release(e);
        }
        std::rethrow_exception(failure);
    }
    if (handle.done()) {
        if (!e.stopped) {
            release(e);
        }
        return false;
    }
    if (e.stopped) {
        return false;
    }
    noteWait(e);
    return true;
}

void Scheduler::tick() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (ready(entries_[i])) {
            resume(i);
        }
    }
    sweep();
}

void Scheduler::sweep() {
    std::vector<Routine::Handle> finished;
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [&finished](const Entry& e) {
        if (e.stopped && !e.running) {
            finished.push_back(e.handle);
            return true;
        }
        return false;
    });
    entries_.erase(dead, entries_.end());
    // Destroyed only now: a routine's locals may do anything in their destructors.
    for (Routine::Handle h : finished) {
        h.destroy();
    }
}

void Scheduler::clear() {
    for (Entry& e : entries_) {
        if (!e.stopped) {
            release(e);
        }
    }
    sweep();
}

} // namespace engine
