#pragma once

#include <cstdint>

namespace engine {

// Names a thing in one of the engine's tables: a slot and the generation it had when the handle
// was made. A slot's generation moves on when its occupant goes, so a handle kept too long reads
// as stale instead of naming whatever took the slot next.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: names nothing

    explicit operator bool() const { return generation != 0; }
    bool operator==(const Handle&) const = default;
};

} // namespace engine
