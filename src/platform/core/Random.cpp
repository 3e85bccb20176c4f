/*
 * Generates repeatable pseudo-random numbers from four 64-bit words of state. Seeding spreads one
 * number over those words, next() advances them, and the integers, floats and rotations are all
 * shaped from its output. The same seed and the same calls in the same order give the same
 * results, so an added or dropped draw shifts everything after it.
 */
#include "platform/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

void Random::seed(std::uint64_t seedValue) {
    std::uint64_t x = seedValue;
    for (std::uint64_t& s : state_) {
        // splitmix() moves x on at each call, so the words differ and cannot all be zero, a state
        // next() would never leave.
        s = splitmix(x);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    // For a span of 10 the limit is UINT64_MAX - 5, so the six highest values are drawn again.
    do {
        r = next();
    } while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    const auto bits = static_cast<std::uint32_t>(next() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

Quat Random::rotationUniform() {
    // Shoemake's method: uniform over the unit quaternions.
    const double u1 = static_cast<double>(next() >> 11) / 9007199254740992.0;
    const double u2 = static_cast<double>(next() >> 11) / 9007199254740992.0;
    const double u3 = static_cast<double>(next() >> 11) / 9007199254740992.0;
    const double a = std::sqrt(1.0 - u1);
    const double b = std::sqrt(u1);
    const double twoPi = 2.0 * std::numbers::pi;
    // The squares of a and b add up to 1, so the result already has unit length.
    return Quat{static_cast<float>(a * std::sin(twoPi * u2)), static_cast<float>(a * std::cos(twoPi * u2)),
                static_cast<float>(b * std::sin(twoPi * u3)), static_cast<float>(b * std::cos(twoPi * u3))};
}

} // namespace engine
