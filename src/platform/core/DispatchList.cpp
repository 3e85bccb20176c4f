/*
 * Keeps behaviours in the order they were added, with each one storing its own index here, so
 * adding twice is harmless and removal needs no search. Removed entries become holes, which leaves
 * the other indexes valid until compact() closes the gaps and rewrites them.
 */
#include "platform/core/DispatchList.h"

#include "platform/core/Behaviour.h"

namespace engine {

int& DispatchList::slotOf(Behaviour& b) const { return b.slots_[kind_]; }

void DispatchList::add(Behaviour& b) {
    int& slot = slotOf(b);
    if (slot >= 0) {
        return;
    }
    slot = static_cast<int>(items_.size());
    items_.push_back({&b, b.handle_});
}

void DispatchList::remove(Behaviour& b) {
    int& slot = slotOf(b);
    if (slot < 0) {
        return;
    }
    items_[static_cast<std::size_t>(slot)] = {};
    slot = -1;
    ++holes_;
}

// Unlike remove(), this leaves the slot record alone, because a stale entry's behaviour no longer
// exists.
void DispatchList::dropStale(std::size_t index) {
    items_[index] = {};
    ++holes_;
}

void DispatchList::compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // Gone since the pass, its slot record went with it.
        if (!items_[i].handle || !BehaviourTable::current(items_[i].handle)) {
            continue;
        }
        items_[out] = items_[i];
        slotOf(*items_[out].behaviour) = static_cast<int>(out);
        ++out;
    }
    items_.resize(out);
    holes_ = 0;
}

} // namespace engine
