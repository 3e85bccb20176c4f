#include "platform/render/Frustum.h"

#include <cmath>

namespace engine {

// Each plane is the last row of the matrix plus or minus one of the others (clip space's
// -w <= x, y, z <= w), normalised so distances are in world units.
Frustum::Frustum(const Mat4& m) {
    auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    const auto w = row(3);
    std::size_t next = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = row(axis);
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            const float length = n.length();
            const float scale = length > 1e-12f ? 1.0f / length : 0.0f;
            planes_[next++] = {n * scale, (w[3] + sign * a[3]) * scale};
        }
    }
}

bool Frustum::mayContain(Vec3 centre, float radius) const {
    for (const Plane& p : planes_) {
        if (p.normal.dot(centre) + p.offset < -radius) {
            return false;
        }
    }
    return true;
}

} // namespace engine
