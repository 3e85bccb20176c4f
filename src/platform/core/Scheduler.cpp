/*
 * Keeps coroutine frames in reusable slots and resumes them in start order. start() runs a routine
 * to its first wait at once, and tick() resumes it in later frames when that wait is over.
 * Stopping just unlinks and marks a slot; sweep() destroys the frame and frees the slot, which
 * lets a routine stop itself while it runs. Starting a routine can move the entries, so slots are
 * held by index across a resume.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Behaviour.h"
#include "platform/core/BehaviourTable.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::~Scheduler() { clear(); }

RoutineId Scheduler::idOf(std::uint32_t slot) const {
    // One is added to the slot so the low half is never 0, which leaves id 0 to name nothing. Slot
    // 2 at generation 1 gives 0x100000003.
    return (static_cast<RoutineId>(entries_[slot].generation) << 32) | (slot + 1u);
}

Scheduler::Entry* Scheduler::find(RoutineId id) {
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

const Scheduler::Entry* Scheduler::find(RoutineId id) const {
    const auto low = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (low == 0 || low > entries_.size()) {
        return nullptr;
    }
    const Entry& e = entries_[low - 1];
    // The generation changes whenever a slot is freed, so an old id does not match the slot's next
    // routine.
    return e.inUse && e.generation == static_cast<std::uint32_t>(id >> 32) ? &e : nullptr;
}

std::uint32_t Scheduler::allocate() {
    std::uint32_t slot = 0;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.inUse = true;
    e.stopped = false;
    e.running = false;
    e.resumeAt = 0;
    e.suspendedInFrame = time_.frameCount();
    ++inUse_;
    return slot;
}

void Scheduler::link(Behaviour& owner, std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.owner = owner.handle_;
    e.previous = none;
    e.next = owner.firstRoutine_;
    if (e.next != none) {
        entries_[e.next].previous = slot;
    }
    owner.firstRoutine_ = slot;
}

// A slot with no previous is the head of its owner's chain, so the owner's pointer is moved on
// instead. If the owner is gone, the neighbours alone are patched.
void Scheduler::unlink(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (e.previous != none) {
        entries_[e.previous].next = e.next;
    } else if (Behaviour* owner = BehaviourTable::find(e.owner)) {
        owner->firstRoutine_ = e.next;
    }
    if (e.next != none) {
        entries_[e.next].previous = e.previous;
    }
    e.previous = none;
    e.next = none;
}

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle frame = routine.release();
    if (!frame) {
        return 0;
    }
    const std::uint32_t slot = allocate();
    entries_[slot].frame = frame;
    link(owner, slot);
    const RoutineId id = idOf(slot);
    // Queued before the first run, so routines it starts come after it in the order.
    order_.push_back(id);
    // Also false when the routine stopped itself during this first run.
    if (!resume(slot)) {
        return 0;
    }
    return id;
}

void Scheduler::stop(RoutineId id) {
    if (Entry* e = find(id); e != nullptr && !e->stopped) {
        release(static_cast<std::uint32_t>((id & 0xffffffffu) - 1));
    }
}

// Detaches the whole chain at once, so no neighbours need patching as they do in release(). The
// frames live on until sweep().
void Scheduler::stopAll(Behaviour& owner) {
    std::uint32_t slot = std::exchange(owner.firstRoutine_, none);
    while (slot != none) {
        Entry& e = entries_[slot];
        const std::uint32_t next = std::exchange(e.next, none);
        e.previous = none;
        e.stopped = true;
        stopped_.push_back(slot);
        slot = next;
    }
}

bool Scheduler::running(RoutineId id) const {
    const Entry* e = find(id);
    return e != nullptr && !e->stopped;
}

// The slot must not be stopped already, or it would be queued for destruction twice; the callers
// check this first.
void Scheduler::release(std::uint32_t slot) {
    unlink(slot);
    entries_[slot].stopped = true;
    stopped_.push_back(slot);
}

bool Scheduler::ready(const Entry& e) const {
    // A routine that suspended in this frame waits for a later one, even if its wait is already
    // over.
    if (e.stopped || e.suspendedInFrame >= time_.frameCount()) {
        return false;
    }
    const RoutineWait& wait = e.frame.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::ScaledSeconds: return time_.time() + waitTolerance >= e.resumeAt;
    case RoutineWait::Kind::RealSeconds: return time_.realTime() + waitTolerance >= e.resumeAt;
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
    }
    return true;
}

// Fixes the deadline from the clock at the moment of suspension: a 2 s scaled wait begun at time
// 10 gives resumeAt 12, which ready() then accepts waitTolerance early.
void Scheduler::noteWait(Entry& e) {
    const RoutineWait& wait = e.frame.promise().wait;
    e.suspendedInFrame = time_.frameCount();
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) {
        e.resumeAt = time_.time() + wait.seconds;
    } else if (wait.kind == RoutineWait::Kind::RealSeconds) {
        e.resumeAt = time_.realTime() + wait.seconds;
    }
}

bool Scheduler::resume(std::uint32_t slot) {
    Routine::Handle frame = entries_[slot].frame;
    entries_[slot].running = true;
    frame.resume();
    // The routine may have started others, so the vector may have moved.
    Entry& e = entries_[slot];
    e.running = false;
    // The slot is released before the exception goes on to the caller, so a failed routine is not
    // resumed again.
    if (std::exception_ptr failure = frame.promise().failure) {
        if (!e.stopped) {
            release(slot);
        }
        std::rethrow_exception(failure);
    }
    if (frame.done()) {
        if (!e.stopped) {
            release(slot);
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
    // The count is taken up front, so routines started during this pass are not visited until the
    // next tick.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = find(order_[i]);
        if (e == nullptr || e->stopped) {
            continue;
        }
        const auto slot = static_cast<std::uint32_t>((order_[i] & 0xffffffffu) - 1);
        if (BehaviourTable::find(e->owner) == nullptr) {
            release(slot);  // its owner is gone: drop it, never resume into freed memory
            continue;
        }
        if (ready(*e)) {
            resume(slot);
        }
    }
    dropFinishedFromOrder();
    sweep();
}

void Scheduler::dropFinishedFromOrder() {
    std::erase_if(order_, [this](RoutineId id) {
        const Entry* e = find(id);
        return e == nullptr || e->stopped;
    });
}

void Scheduler::sweep() {
    // A frame's locals may stop or start routines from their destructors: go until none is left.
    std::vector<std::uint32_t> busy;
    while (!stopped_.empty()) {
        // The list is taken whole, so stops made by destructors collect in a new one for the next
        // round.
        std::vector<std::uint32_t> batch = std::exchange(stopped_, {});
        for (std::uint32_t slot : batch) {
            Entry& e = entries_[slot];
            if (e.running) {
                busy.push_back(slot);  // stopped from inside itself: destroyed once it has suspended
                continue;
            }
            Routine::Handle frame = std::exchange(e.frame, {});
            // The slot is fully given back before destroy() runs, because a destructor may start a
            // routine that reuses this slot or moves the entries.
            e.inUse = false;
            e.owner = {};
            // Skips 0 on wrap-around: 0xffffffff is followed by 1.
            e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
            --inUse_;
            free_.push_back(slot);
            frame.destroy();
        }
    }
    stopped_ = std::move(busy);
}

void Scheduler::clear() {
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        if (entries_[slot].inUse && !entries_[slot].stopped) {
            release(slot);
        }
    }
    order_.clear();
    sweep();
}

} // namespace engine
