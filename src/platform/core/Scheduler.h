#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Time;

// A routine's id: its slot in the scheduler and that slot's generation, so a stale id stops
// nothing. 0 names no routine.
using RoutineId = std::uint64_t;

// Runs the timed routines of every behaviour. A routine is resumed in the routine phase of a
// later frame than the one it suspended in, once its wait is over. Each owner's routines are
// chained together, so stopping them costs what there is to stop; an owner is named by handle,
// so the routines of a behaviour that is gone are dropped, never resumed.
class Scheduler {
public:
    // Waits are measured in float seconds fed frame by frame; a wait ends this close to its end,
    // so a 1 s wait stepped at 1/60 s does not slip a frame on rounding.
    static constexpr double waitTolerance = 1e-5;

    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 if it finished right away.
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(Behaviour& owner);
    bool running(RoutineId id) const;

    // The routine phase of a frame.
    void tick();
    // Destroys the frames of stopped routines (their locals' destructors run now).
    void sweep();
    void clear();
    // Routines not yet swept away.
    std::size_t size() const { return inUse_; }

private:
    static constexpr std::uint32_t none = 0xffffffffu;

    struct Entry {
        Handle owner;
        Routine::Handle frame;
        double resumeAt = 0;
        std::int64_t suspendedInFrame = 0;
        std::uint32_t generation = 1;
        // The owner's chain of routines.
        std::uint32_t previous = none;
        std::uint32_t next = none;
        bool inUse = false;
        bool stopped = false;
        bool running = false;
    };

    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    RoutineId idOf(std::uint32_t slot) const;
    std::uint32_t allocate();
    void link(Behaviour& owner, std::uint32_t slot);
    void unlink(std::uint32_t slot);
    void release(std::uint32_t slot);
    // Resumes one routine; returns false when it is over.
    bool resume(std::uint32_t slot);
    void noteWait(Entry& entry);
    bool ready(const Entry& entry) const;
    void dropFinishedFromOrder();

    const Time& time_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> free_;
    // Start order, which is the order routines are resumed in.
    std::vector<RoutineId> order_;
    // Stopped, frames still to destroy.
    std::vector<std::uint32_t> stopped_;
    std::size_t inUse_ = 0;
};

} // namespace engine
