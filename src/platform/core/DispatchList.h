#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that get one kind of per-frame call, in the order they joined. Leaving leaves a
// hole that is closed after the pass, so a behaviour may leave (or make others leave) mid-pass;
// those that join mid-pass get their first call in the next pass.
class DispatchList {
public:
    // `slot` is the behaviour's own record of where it sits, kept up to date by the list.
    void add(Behaviour* b, int& slot);
    void remove(int& slot);

    template <class Call>
    void forEach(Call call) {
        const std::size_t count = items_.size();
        ++passDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (Behaviour* b = items_[i].behaviour) {
                call(*b);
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
        Behaviour* behaviour;
        int* slot;
    };
    void compact();

    std::vector<Item> items_;
    std::size_t holes_ = 0;
    int passDepth_ = 0;
};

} // namespace engine
