#pragma once

#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Time;

using RoutineId = std::uint64_t;

// Runs the timed routines of every behaviour. A routine is resumed in the routine phase of a
// later frame than the one it suspended in, once its wait is over.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 if it finished right away.
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    bool running(RoutineId id) const;

    // The routine phase of a frame.
    void tick();
    // Frees the frames of stopped routines.
    void sweep();
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Behaviour* owner;
        Routine::Handle handle;
        double resumeAt;
        std::int64_t suspendedInFrame;
        bool stopped;
        bool running;
    };

    // Resumes one routine; returns false when it is over.
    bool resume(std::size_t index);
    void noteWait(Entry& entry);
    bool ready(const Entry& entry) const;
    void release(Entry& entry);

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
};

} // namespace engine
