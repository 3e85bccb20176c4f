#pragma once

#include "platform/core/Vec3.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::math {

inline constexpr float degToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float radToDeg = 180.0f / std::numbers::pi_v<float>;

constexpr float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

inline bool approximately(float a, float b, float tolerance = 1e-5f) {
    return std::fabs(a - b) <= tolerance * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

// Angle in degrees between two directions, 0 to 180.
float angle(Vec3 from, Vec3 to);

// Signed angle in degrees from `forward` to the direction from `origin` to `point`, both flattened
// onto the horizontal plane; positive when the point lies to the right.
float signedHorizontalAngle(Vec3 forward, Vec3 origin, Vec3 point);

} // namespace engine::math
