#include "platform/core/MathUtil.h"

namespace engine::math {

float angle(Vec3 from, Vec3 to) {
    const float denom = std::sqrt(from.sqrLength() * to.sqrLength());
    if (denom < 1e-12f) {
        return 0.0f;
    }
    return std::acos(std::clamp(from.dot(to) / denom, -1.0f, 1.0f)) * radToDeg;
}

float signedHorizontalAngle(Vec3 forward, Vec3 origin, Vec3 point) {
    const Vec3 flatForward{forward.x, 0.0f, forward.z};
    const Vec3 toPoint = point - origin;
    const Vec3 flatTo{toPoint.x, 0.0f, toPoint.z};
    // atan2 rather than acos: acos loses most of its precision right where it matters, next to
    // straight ahead.
    const float side = flatForward.cross(flatTo).y;
    return std::atan2(side, flatForward.dot(flatTo)) * radToDeg;
}

} // namespace engine::math
