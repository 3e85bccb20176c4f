#pragma once

#include "platform/core/BehaviourTable.h"
#include "platform/core/Handle.h"

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that get one kind of per-frame call, in the order they joined. Leaving leaves a
// hole that is closed after the pass, so a behaviour may leave (or make others leave) mid-pass;
// those that join mid-pass get their first call in the next pass. Entries name their behaviour
// by handle: one that outlived its behaviour is dropped, never called.
class DispatchList {
public:
    // `slot` is the behaviour's own record of where it sits, kept up to date by the list.
    void add(Handle handle, int& slot);
    void remove(int& slot);

    template <class Call>
    void forEach(Call call) {
        const std::size_t count = items_.size();
        ++passDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (!items_[i].handle) {
                continue;
            }
            if (Behaviour* b = BehaviourTable::find(items_[i].handle)) {
                call(*b);
            } else {
                dropStale(i);
            }
        }
        --passDepth_;
        if (passDepth_ == 0 && holes_ > 0) {
            compact();
        }
    }

    std::size_t size() const { return items_.size() - holes_; }

private:
    struct Item {
        Handle handle;
        int* slot;  // inside the behaviour: written only while the handle is live
    };
    void dropStale(std::size_t index);
    void compact();

    std::vector<Item> items_;
    std::size_t holes_ = 0;
    int passDepth_ = 0;
};

} // namespace engine
