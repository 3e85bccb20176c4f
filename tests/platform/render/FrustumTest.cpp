/*
 * Checks a culling test that may keep too much but must not drop a sphere that reaches into view,
 * with one frustum and a table of spheres.
 */
#include "platform/core/Quat.h"
#include "platform/render/Frustum.h"

#include <gtest/gtest.h>

using engine::Frustum;
using engine::Mat4;
using engine::Vec3;

namespace {

TEST(FrustumTest, OnlySpheresWhollyOutsideOnePlaneAreLeftOut) {
    // At the origin looking along +z, 90 degrees high, square, from 1 to 100.
    const Frustum view(Mat4::perspective(90, 1, 1, 100) * Mat4::view({}, engine::Quat::identity()));
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        bool seen;
    };
    // At z = 10 the side plane crosses x = 10. A centre at x = 12 is 2 / sqrt(2), about 1.4,
    // outside it and radius 1 falls short; at 10.5 it is 0.35 outside and reaches in.
    for (const Case& c : {Case{"ahead", {0, 0, 10}, 0.5f, true}, Case{"behind", {0, 0, -10}, 0.5f, false},
                          Case{"big enough to reach back into view", {0, 0, -2}, 3.5f, true},
                          Case{"past the far plane", {0, 0, 120}, 5, false},
                          Case{"beside, outside the 45 degree edge", {12, 0, 10}, 1, false},
                          Case{"beside, straddling the edge", {10.5f, 0, 10}, 1, true},
                          Case{"above, straddling the edge", {0, 10.5f, 10}, 1, true},
                          Case{"below, outside", {0, -12, 10}, 1, false}}) {
        EXPECT_EQ(view.mayContain(c.centre, c.radius), c.seen) << c.what;
    }
}

} // namespace
