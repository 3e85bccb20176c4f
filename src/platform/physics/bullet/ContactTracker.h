#pragma once

#include "platform/physics/bullet/ContactEvent.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class btDispatcher;

namespace engine {

struct ColliderEntry;

// Which pairs of colliders touch, so each pair is reported once when it starts touching and again
// only after it has come apart. A pair starts touching when its deepest point reaches zero
// distance, and has come apart when Bullet keeps no contact point for it at all, so a body resting
// on the floor does not flicker in and out.
class ContactTracker {
public:
    // Call after each step: the pairs that started touching in it.
    std::vector<ContactEvent> collect(btDispatcher& dispatcher);
    // A collider left the world: coming back counts as a new entry.
    void forget(std::uint64_t id);
    static void deliver(const std::vector<ContactEvent>& events);

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static bool reported(const ColliderEntry& a, const ColliderEntry& b);

    std::set<Key> touching_;
};

} // namespace engine
