/*
 * Checks which level of detail a mesh gets from its size on screen, and that the coarser outlines
 * cannot be told from a circle there. The size is the radius of the round part in pixels: lens
 * factor times radius over depth, growing with the window's height.
 */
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

TEST(MeshDetail, OnlyRoundShapesSmallOnScreenUseFewerCorners) {
    using Level = MeshDetail::Level;
    struct Case {
        MeshKind kind;
        float depth;
        float radius;  // bounding, scaled
        int height;
        Level level;
        const char* why;
    };
    // At a depth of 15 the sphere gives 623.5 x 0.5 / 15, about 20.8 pixels. The capsule at 20
    // must be judged by its round part: the 31 pixels of its bounds would make it Fine.
    const Case cases[] = {
        {MeshKind::Sphere, 10, 0.5f, 720, Level::Fine, "31 px across its radius"},
        {MeshKind::Sphere, 15, 0.5f, 720, Level::Medium, "20.8 px"},
        {MeshKind::Sphere, 30, 0.5f, 720, Level::Coarse, "10 px"},
        {MeshKind::Sphere, 30, 0.5f, 1440, Level::Medium, "the same sphere in a window twice as tall: 21 px"},
        {MeshKind::Sphere, 30, 0.5f, 2880, Level::Fine, "and four times as tall: 42 px"},
        {MeshKind::Sphere, 30, 5.0f, 720, Level::Fine, "ten times as large"},
        {MeshKind::Capsule, 30, 1.0f, 720, Level::Coarse, "its round part is half as wide as its bounds: 10 px"},
        {MeshKind::Capsule, 20, 1.0f, 720, Level::Medium, "round part 15.6 px, though its bounds are larger"},
        {MeshKind::Capsule, 10, 1.0f, 720, Level::Fine, "round part 31 px"},
        {MeshKind::Cylinder, 30, 1.1181f, 720, Level::Coarse, "round part 10 px"},
        {MeshKind::Box, 300, 0.8661f, 720, Level::Fine, "a box has only one shape"},
        {MeshKind::Plane, 300, 7.0711f, 720, Level::Fine, "a plane too"},
        {MeshKind::Sphere, -30, 0.5f, 720, Level::Fine, "behind the eye"},
        {MeshKind::Sphere, 0.4f, 0.5f, 720, Level::Fine, "around the eye"},
    };
    for (const Case& c : cases) {
        const MeshDetail detail(lens, c.height);
        EXPECT_EQ(detail.level(c.kind, c.depth, c.radius), c.level) << c.why;
    }
}

TEST(MeshDetail, TheFewerCornersStrayLessThanHalfAPixelWhereTheyAreUsed) {
    const MeshDetail detail(lens, 720);
    EXPECT_NEAR(detail.pixelRadius(10, 0.5f), 31.18f, 0.01f);
    // The outline's worst gap to the circle is between two corners: twelve slices coarse, sixteen medium.
    auto gap = [](int slices) { return 1.0f - std::cos(std::numbers::pi_v<float> / static_cast<float>(slices)); };
    EXPECT_LT(MeshDetail::coarseBelowPixels * gap(12), 0.5f);
    EXPECT_LT(MeshDetail::mediumBelowPixels * gap(16), 0.5f);
    // With the limits the other way round, no size would be left for the medium level.
    EXPECT_LT(MeshDetail::coarseBelowPixels, MeshDetail::mediumBelowPixels);
}

} // namespace
