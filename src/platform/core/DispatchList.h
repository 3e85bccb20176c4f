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
    // `kind` picks which of the behaviour's slot records notes where it sits in this list.
    explicit DispatchList(int kind) : kind_(kind) {}

    void add(Behaviour& b);
    void remove(Behaviour& b);

    template <class Call>
    void forEach(Call call) {
        const std::size_t count = items_.size();
        ++passDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            const Item& item = items_[i];
            if (!item.handle) {
                continue;
            }
            if (BehaviourTable::current(item.handle)) {
                call(*item.behaviour);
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
    // The behaviour is touched only while the handle is current.
    struct Item {
        Behaviour* behaviour;
        Handle handle;
    };
    void dropStale(std::size_t index);
    void compact();
    int& slotOf(Behaviour& b) const;

    int kind_;
    std::vector<Item> items_;
    std::size_t holes_ = 0;
    int passDepth_ = 0;
};

} // namespace engine
