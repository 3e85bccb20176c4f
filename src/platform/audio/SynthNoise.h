#pragma once

#include <cstdint>

namespace engine {

// White noise in -1..1 from a tiny generator of the synthesiser's own: sound effects must not
// draw from the game's seeded generator, or a replay would change with the sounds it makes.
class SynthNoise {
public:
    explicit SynthNoise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}

    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    // Uniform in [0, 1].
    float unit() { return 0.5f * (next() + 1.0f); }

private:
    std::uint32_t state_;
};

} // namespace engine
