#pragma once

#include "platform/core/Vec3.h"
#include "platform/render/Mat4.h"

#include <array>

namespace engine {

// The six planes of what a view-projection matrix sees, for skipping what lies outside it.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // False only when the whole sphere is outside one of the planes.
    bool mayContain(Vec3 centre, float radius) const;

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_{};
};

} // namespace engine
