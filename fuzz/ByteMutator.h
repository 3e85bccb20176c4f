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
    // Json: four in five damages swap a value for a token, so most inputs stay JSON and reach the
    // readers' field checks. Binary: mostly damage in place (a database's pages keep their places).
    enum class Kind { Json, Binary };

    ByteMutator(std::uint64_t seed, Kind kind) : random_(seed), kind_(kind) {}

    std::string mutate(std::string bytes);
    std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    void applyOne(std::string& bytes);
    void replaceScalar(std::string& bytes, std::size_t from);
    std::size_t anyPlace(const std::string& bytes) { return static_cast<std::size_t>(below(bytes.size() + 1)); }

    void applyAnywhere(std::string& bytes);

    std::mt19937_64 random_;
    Kind kind_;
};

} // namespace vantrel::fuzz
