#include "platform/core/DispatchList.h"

namespace engine {

void DispatchList::add(Handle handle, int& slot) {
    if (slot >= 0) {
        return;
    }
    slot = static_cast<int>(items_.size());
    items_.push_back({handle, &slot});
}

void DispatchList::remove(int& slot) {
    if (slot < 0) {
        return;
    }
    items_[static_cast<std::size_t>(slot)] = {Handle{}, nullptr};
    slot = -1;
    ++holes_;
}

void DispatchList::dropStale(std::size_t index) {
    items_[index] = {Handle{}, nullptr};
    ++holes_;
}

void DispatchList::compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].handle) {
            continue;
        }
        if (BehaviourTable::find(items_[i].handle) == nullptr) {
            continue;  // gone since the pass: its slot record went with it
        }
        items_[out] = items_[i];
        *items_[out].slot = static_cast<int>(out);
        ++out;
    }
    items_.resize(out);
    holes_ = 0;
}

} // namespace engine
