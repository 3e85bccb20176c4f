#include "platform/render/MeshDetail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Mat4;
using engine::MeshDetail;
using engine::MeshKind;

// 60° up and down at 720 pixels: 623.5 pixels per unit at a depth of one.
const Mat4 lens = Mat4::perspective(60, 16.0f / 9.0f, 0.1f, 500);

TEST(MeshDetail, OnlyRoundShapesSmallOnScreenUseTheCoarseCorners) {
    struct Case {
        MeshKind kind;
        float depth;
        float radius;  // bounding, scaled
        int height;
        bool coarse;
        const char* why;
    };
    const Case cases[] = {
        {MeshKind::Sphere, 10, 0.5f, 720, false, "31 px across its radius"},
        {MeshKind::Sphere, 30, 0.5f, 720, true, "10 px"},
        {MeshKind::Sphere, 30, 0.5f, 1440, false, "the same sphere in a window twice as tall: 21 px"},
        {MeshKind::Sphere, 30, 5.0f, 720, false, "ten times as large"},
        {MeshKind::Capsule, 30, 1.0f, 720, true, "its round part is half as wide as its bounds: 10 px"},
        {MeshKind::Capsule, 20, 1.0f, 720, false, "round part 15.6 px, though its bounds are larger"},
        {MeshKind::Cylinder, 30, 1.1181f, 720, true, "round part 10 px"},
        {MeshKind::Box, 300, 0.8661f, 720, false, "a box has only one shape"},
        {MeshKind::Plane, 300, 7.0711f, 720, false, "a plane too"},
        {MeshKind::Sphere, -30, 0.5f, 720, false, "behind the eye"},
        {MeshKind::Sphere, 0.4f, 0.5f, 720, false, "around the eye"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeshDetail(lens, c.height).coarse(c.kind, c.depth, c.radius), c.coarse) << c.why;
    }
}

TEST(MeshDetail, TheCoarseOutlineStraysLessThanHalfAPixelWhereItIsUsed) {
    const MeshDetail detail(lens, 720);
    EXPECT_NEAR(detail.pixelRadius(10, 0.5f), 31.18f, 0.01f);
    // Twelve slices: the outline's worst gap to the circle is between two corners.
    const float gap = 1.0f - std::cos(std::numbers::pi_v<float> / 12.0f);
    EXPECT_LT(MeshDetail::coarseBelowPixels * gap, 0.5f);
}

} // namespace
