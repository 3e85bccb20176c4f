#include "platform/core/DispatchList.h"

namespace engine {

void DispatchList::add(Behaviour* b, int& slot) {
    if (slot >= 0) {
        return;
    }
    slot = static_cast<int>(items_.size());
    items_.push_back({b, &slot});
}

void DispatchList::remove(int& slot) {
    if (slot < 0) {
        return;
    }
    items_[static_cast<std::size_t>(slot)] = {nullptr, nullptr};
    slot = -1;
    ++holes_;
}

void DispatchList::compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].behaviour != nullptr) {
            items_[out] = items_[i];
            *items_[out].slot = static_cast<int>(out);
            ++out;
        }
    }
    items_.resize(out);
    holes_ = 0;
}

} // namespace engine
