#pragma once

#include "platform/core/Vec3.h"
#include "platform/nav/NavSolid.h"

namespace engine::nav {

// Where a solid stands over the x-z plane: the spans of height a vertical line through a point
// meets, at the point itself or anywhere within a distance of it (the solid widened by an
// agent's radius). Upright boxes (turned about y only), spheres and upright capsules are widened
// exactly; a leaning box is sampled at the point and eight points round it; a leaning capsule is
// taken by its side chord, kept inside its ends.
class NavSolidShape {
public:
    struct Span {
        float bottom;
        float top;
    };
    struct Bounds {
        Vec3 min;
        Vec3 max;
    };
    static constexpr int maxSpans = 9;

    static Bounds bounds(const NavSolid& solid);
    // Fills `out` and returns how many spans there are (0 when the line misses it).
    static int spansNear(const NavSolid& solid, float x, float z, float widen, Span (&out)[maxSpans]);

    NavSolidShape() = delete;
};

} // namespace engine::nav
