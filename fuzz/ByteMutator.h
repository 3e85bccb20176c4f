#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace vantrel::fuzz {

// Seeded random damage to a file's bytes: bit flips, bytes a JSON or SQLite reader cares about,
// cut, doubled and dropped ranges, and JSON tokens that sit at the edges of what readers accept.
// The same seed gives the same inputs, so a finding can be replayed from its seed and run number.
class ByteMutator {
public:
    explicit ByteMutator(std::uint64_t seed) : random_(seed) {}

    std::string mutate(std::string bytes);
    std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    void applyOne(std::string& bytes);
    std::size_t anyPlace(const std::string& bytes) { return static_cast<std::size_t>(below(bytes.size() + 1)); }

    std::mt19937_64 random_;
};

} // namespace vantrel::fuzz
