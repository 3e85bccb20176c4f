/*
 * Builds, blends and takes apart rotations held as quaternions. An axis, three angles or a facing
 * direction can be turned into one, and eulerAngles() undoes the product that euler() forms, so
 * those two must change together. Angles enter and leave in degrees while the trigonometry runs in
 * radians.
 */
#include "platform/core/Quat.h"

#include "platform/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    const Vec3 n = axis.normalized();
    // A quaternion carries half the angle: 90 degrees about (0, 1, 0) gives roughly (0, 0.707, 0,
    // 0.707).
    const float half = degrees * math::degToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) *
           angleAxis(zDeg, Vec3::forward());
}

Quat Quat::normalized() const {
    const float len = std::sqrt(dot(*this));
    // Too short to divide by; the identity stands in for a direction that cannot be recovered.
    if (len < 1e-12f) {
        return identity();
    }
    return {x / len, y / len, z / len, w / len};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.normalized();
    if (f.sqrLength() < 1e-12f) {
        return identity();
    }
    Vec3 r = up.cross(f);
    // The cross product vanishes when f is parallel to up. The fallback is the x axis minus its
    // part along f, which for f = (0, 1, 0) leaves (1, 0, 0).
    if (r.sqrLength() < 1e-12f) {
        // Looking straight along `up`: any right direction will do; pick one that is stable.
        r = Vec3::right().cross(f).cross(f) * -1.0f;
        if (r.sqrLength() < 1e-12f) {
            r = Vec3::right();
        }
    }
    r = r.normalized();
    const Vec3 u = f.cross(r);
    // Columns of the rotation matrix are r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is well away from zero. A half turn about
    // y has the diagonal -1, 1, -1, so the third branch runs with s = 4 and yields (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    t = math::clamp01(t);
    float cosom = a.dot(b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations sinom approaches zero, so the linear weights stay.
    if (cosom < 0.9995f) {
        const float omega = std::acos(cosom);
        const float sinom = std::sin(omega);
        wa = std::sin((1.0f - t) * omega) / sinom;
        wb = std::sin(t * omega) / sinom;
    }
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

float Quat::angle(Quat a, Quat b) {
    const float d = std::min(std::fabs(a.dot(b)), 1.0f);
    return 2.0f * std::acos(d) * math::radToDeg;
}

namespace {
float wrapDegrees(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must read as 0.
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): q = Ry * Rx * Rz.
    const Quat q = normalized();
    const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    // asin yields -90 to 90, so euler(100, 0, 0) comes back as about (80, 180, 180), the same
    // rotation.
    float pitch = std::asin(std::clamp(sinPitch, -1.0f, 1.0f)) * math::radToDeg;
    float yaw;
    float roll;
    if (std::fabs(sinPitch) > 0.999999f) {
        // Looking straight up or down: yaw and roll turn about the same axis; fold roll into yaw.
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
              math::radToDeg;
        roll = 0.0f;
    } else {
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
              math::radToDeg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
               math::radToDeg;
    }
    return {wrapDegrees(pitch), wrapDegrees(yaw), wrapDegrees(roll)};
}

} // namespace engine
