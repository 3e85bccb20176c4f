/*
 * Pins down the conventions of the matrices: +z is ahead, depth runs from -1 at the near plane to
 * 1 at the far one, and a product applies its right side first. The last test ties them to the
 * camera's own projection.
 */
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Mat4.h"

#include <gtest/gtest.h>

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

TEST(Mat4, PerspectiveMapsNearAndFarToTheDepthRange) {
    const Mat4 p = Mat4::perspective(60, 16.0f / 9.0f, 0.5f, 100.0f);
    EXPECT_NEAR(p.project({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.project({0, 0, 100.0f}).z, 1.0f, 1e-4f);
    const Vec3 centre = p.project({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
}

TEST(Mat4, TrsAppliesScaleThenRotationThenTranslation) {
    const Quat turn = Quat::euler(0, 90, 0);  // +z turns to +x
    const Mat4 m = Mat4::trs({1, 2, 3}, turn, {2, 2, 2});
    // The point is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3). In another
    // order the result would differ.
    const Vec3 p = m.transformPoint({0, 0, 1});
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    const Mat4 v = Mat4::view({1, 2, 3}, turn);
    // The view undoes the move and the turn but not the scale, hence 2 and not 1.
    const Vec3 back = (v * m).transformPoint({0, 0, 1});
    EXPECT_NEAR(back.z, 2.0f, 1e-5f) << "seen from the placement itself, the point is straight ahead";
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
}

// Floating health bars are placed with Camera::worldToScreenPoint; the renderer must draw the
// world where that says it is.
TEST(Mat4, ViewProjectionAgreesWithTheCameraScreenPoint) {
    engine::Engine engine;
    engine.screen() = {1280, 720};
    auto& object = engine.createObject("camera");
    object.transform().setPosition({3, 1.5f, -4});
    object.transform().setEulerAngles({10, 35, 0});
    auto& camera = object.addComponent<engine::Camera>();
    camera.fieldOfView = 50;
    const Mat4 vp = Mat4::perspective(camera.fieldOfView, camera.aspect(), camera.nearClip, camera.farClip) *
                    Mat4::view(object.transform().position(), object.transform().rotation());
    for (Vec3 world : {Vec3{3, 1, 6}, Vec3{8, -2, 10}, Vec3{0, 4, 3}}) {
        const Vec3 ndc = vp.project(world);
        const Vec3 expected = camera.worldToScreenPoint(world);
        // Brings -1 to 1 onto the screen's pixels: 0.5 becomes 1.5 / 2 x 1280, which is 960.
        EXPECT_NEAR((ndc.x + 1) / 2 * 1280, expected.x, 0.05f) << world;
        EXPECT_NEAR((ndc.y + 1) / 2 * 720, expected.y, 0.05f) << world;
    }
}
