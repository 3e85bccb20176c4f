/*
 * A small value type of three floats with the arithmetic, products and length helpers used for
 * positions, directions and scales. Plain operators return a new vector, while the compound ones
 * change this one in place. length() and the helpers built on it go through std::sqrt and are not
 * constexpr.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace engine {

// Left-handed, y up, z forward, x right: the convention the game's content is authored in.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares components exactly, with no tolerance, so results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec3&) const = default;

    // Component-wise product.
    constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }

    constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // The order of operands sets the sign: right() cross up() gives forward(), and swapping them
    // gives back().
    constexpr Vec3 cross(Vec3 o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    // Saves the square root when comparing lengths; the limit must then be squared too.
    constexpr float sqrLength() const { return dot(*this); }
    float length() const { return std::sqrt(sqrLength()); }
    Vec3 normalized() const {
        const float len = length();
        // A vector of length 1e-6 or less becomes zero, which avoids dividing by almost nothing.
        // (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
        return len > 1e-6f ? *this / len : zero();
    }
    float distance(Vec3 o) const { return (*this - o).length(); }

    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

inline std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace engine
