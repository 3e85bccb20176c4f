#pragma once

#include "platform/core/Handle.h"

#include <cstdint>
#include <vector>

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
    // None once the behaviour is gone.
    static Behaviour* find(Handle handle) {
        const Slot& slot = (*slots_)[handle.index];
        return slot.generation == handle.generation ? slot.behaviour : nullptr;
    }

private:
    struct Slot {
        Behaviour* behaviour = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
    };
    // Never destroyed: behaviours may outlive static destruction order, as their memory does.
    static inline std::vector<Slot>* slots_ = nullptr;
    static inline std::uint32_t firstFree_ = 0;  // index + 1; 0: none free
};

} // namespace engine
