#pragma once

#include <cstdint>
#include <set>
#include <utility>

namespace engine {

// Pairs of colliders (by id) that must never meet. Ids are never reused, so a destroyed
// collider's pairs can only linger harmlessly until it is forgotten.
class IgnoredPairs {
public:
    void set(std::uint64_t a, std::uint64_t b, bool ignore);
    bool contains(std::uint64_t a, std::uint64_t b) const;
    void forget(std::uint64_t id);

private:
    static std::pair<std::uint64_t, std::uint64_t> key(std::uint64_t a, std::uint64_t b);

    std::set<std::pair<std::uint64_t, std::uint64_t>> pairs_;
};

} // namespace engine
