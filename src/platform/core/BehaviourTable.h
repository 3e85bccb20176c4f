#pragma once

#include "platform/core/Handle.h"

#include <cstdint>

namespace engine {

class Behaviour;

// Every behaviour that exists, by handle. The engine's own lists (the per-frame dispatch lists,
// the scheduler's owners) name behaviours by handle, so an entry that outlives its behaviour,
// however that came about, is found stale and dropped instead of followed into freed memory.
// A behaviour takes its slot when it is made and gives it back in its destructor. Main thread
// only, like everything that makes components.
class BehaviourTable {
public:
    static Handle add(Behaviour& behaviour);
    static void remove(Handle handle);
    // Whether the behaviour the handle was made for still exists.
    static bool current(Handle handle) { return generations_[handle.index] == handle.generation; }
    // None once the behaviour is gone.
    static Behaviour* find(Handle handle) { return current(handle) ? behaviours_[handle.index] : nullptr; }

private:
    static void grow();

    // The storage's current arrays, for the checks a per-frame pass makes; never freed, since
    // behaviours may outlive static destruction order as their memory does.
    static inline Behaviour** behaviours_ = nullptr;
    static inline std::uint32_t* generations_ = nullptr;
    static inline std::uint32_t capacity_ = 0;
    static inline std::uint32_t used_ = 0;
    static inline std::uint32_t firstFree_ = 0;  // index + 1; 0: none free
};

} // namespace engine
