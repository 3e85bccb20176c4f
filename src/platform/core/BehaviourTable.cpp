#include "platform/core/BehaviourTable.h"

namespace engine {

Handle BehaviourTable::add(Behaviour& behaviour) {
    if (slots_ == nullptr) {
        slots_ = new std::vector<Slot>();
    }
    std::uint32_t index = 0;
    if (firstFree_ != 0) {
        index = firstFree_ - 1;
        firstFree_ = (*slots_)[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(slots_->size());
        slots_->emplace_back();
    }
    Slot& slot = (*slots_)[index];
    slot.behaviour = &behaviour;
    slot.nextFree = 0;
    return {index, slot.generation};
}

void BehaviourTable::remove(Handle handle) {
    Slot& slot = (*slots_)[handle.index];
    if (slot.generation != handle.generation) {
        return;
    }
    slot.behaviour = nullptr;
    // Generation 0 is reserved for "no handle".
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    slot.nextFree = firstFree_;
    firstFree_ = handle.index + 1;
}

} // namespace engine
