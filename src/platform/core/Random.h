#pragma once

#include "platform/core/Quat.h"

#include <cstdint>

namespace engine {

// The one seedable generator of the game, so a play-through can be replayed exactly. The
// algorithm is our own (xoshiro256**), not the standard library's, so draws are the same on
// every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);

    void seed(std::uint64_t seed);
    // Integer in [min, max); returns min when max <= min.
    int range(int min, int max);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1].
    float value();
    // A rotation drawn uniformly from all rotations.
    Quat rotationUniform();

    std::uint64_t next();

private:
    std::uint64_t state_[4];
};

} // namespace engine
