#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::fps {

// A message of the player's event handler (head impact, HUD damage flash, ...). Every
// connection belongs to a component and is dropped once that component is gone, so a listener
// that dies without disconnecting is never called. Connections are live wiring, not state: a
// copied handler starts with none and the copied components connect again when they switch on.
template <class... Args>
class Signal {
public:
    using Call = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void connect(Behaviour& owner, Call call) {
        prune();
        entries_.push_back({Ref<Behaviour>(owner), std::move(call)});
    }

    void disconnect(const Behaviour& owner) {
        for (Entry& e : entries_) {
            if (e.owner.get() == &owner) {
                e.owner.reset();
            }
        }
        prune();
    }

    // Listeners connected while sending hear the next send, not this one.
    void send(Args... args) {
        ++sending_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].owner) {
                // A copy: the call may connect more and move the vector.
                Call call = entries_[i].call;
                call(args...);
            }
        }
        --sending_;
        prune();
    }

    std::size_t connectionCount() const {
        std::size_t n = 0;
        for (const Entry& e : entries_) {
            n += e.owner ? 1 : 0;
        }
        return n;
    }

private:
    struct Entry {
        Ref<Behaviour> owner;
        Call call;
    };

    void prune() {
        if (sending_ == 0) {
            std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
        }
    }

    std::vector<Entry> entries_;
    int sending_ = 0;
};

} // namespace engine::fps
