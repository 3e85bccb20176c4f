#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel {

// The stored pistol or rifle index as an index into one of the rig's arrays. The shop only
// stores indices it offers, but a hand-edited store may hold anything: an index outside the
// array falls back to 0 with a warning naming the key, the value and the array, so the player
// still carries a weapon of that family.
class CarriedWeaponIndex {
public:
    static std::size_t within(int stored, std::size_t count, std::string_view key, std::string_view array);
    static std::size_t pistol(std::size_t count, std::string_view array);
    static std::size_t assault(std::size_t count, std::string_view array);
};

} // namespace vantrel
