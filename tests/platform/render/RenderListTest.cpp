#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/camerafilter/BloodOverlay.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/render/Billboard.h"
#include "platform/render/Decal.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::RenderList;

namespace {

class RenderListTest : public testing::Test {
protected:
    GameObject& object(const char* name, GameObject* parent = nullptr) { return engine.createObject(name, parent); }
    engine::Camera& camera(const char* name, const char* tag = "Untagged") {
        GameObject& o = object(name);
        o.setTag(tag);
        return o.addComponent<engine::Camera>();
    }
    Canvas& canvas(const char* name, int order, GameObject* parent = nullptr) {
        auto& c = object(name, parent).addComponent<Canvas>();
        c.sortOrder = order;
        return c;
    }

    engine::Engine engine;
};

TEST_F(RenderListTest, TheMainCameraWinsOverEarlierOnesAndDisabledOnesDoNotCount) {
    EXPECT_EQ(RenderList::collect(engine).camera, nullptr);
    auto& first = camera("first");
    auto& tagged = camera("main", "MainCamera");
    EXPECT_EQ(RenderList::collect(engine).camera, &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(RenderList::collect(engine).camera, &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(RenderList::collect(engine).camera, nullptr);
}

TEST_F(RenderListTest, OnlyActiveObjectsAndEnabledRenderersAreDrawn) {
    camera("eye");
    GameObject& parent = object("parent");
    auto& shown = object("shown", &parent).addComponent<engine::MeshRenderer>();
    shown.mesh = engine::MeshKind::Sphere;
    shown.color = Color::red();
    object("disabled", &parent).addComponent<engine::MeshRenderer>().setEnabled(false);
    GameObject& hidden = object("hidden");
    object("under hidden", &hidden).addComponent<engine::MeshRenderer>();
    hidden.setActive(false);

    const RenderList list = RenderList::collect(engine);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].mesh, engine::MeshKind::Sphere);
    EXPECT_EQ(list.meshes[0].color, Color::red());
}

TEST_F(RenderListTest, MeshesTakeTheirObjectsWorldPlacementAndScale) {
    camera("eye");
    GameObject& parent = object("parent");
    parent.transform().setPosition({0, 0, 10});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = object("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalScale({1, 3, 1});
    child.addComponent<engine::MeshRenderer>();

    const RenderList list = RenderList::collect(engine);
    ASSERT_EQ(list.meshes.size(), 1u);
    const engine::Vec3 top = list.meshes[0].model.transformPoint({0, 0.5f, 0});
    EXPECT_NEAR(top.x, 2.0f, 1e-5f);
    EXPECT_NEAR(top.y, 3.0f, 1e-5f) << "half of a unit box, times 3 and 2";
    EXPECT_NEAR(top.z, 10.0f, 1e-5f);
}

TEST_F(RenderListTest, LightsAndTheScenesLookAreGathered) {
    camera("eye");
    GameObject& sun = object("sun");
    sun.transform().setEulerAngles({90, 0, 0});  // pointing down
    auto& light = sun.addComponent<engine::Light>();
    light.color = {1, 0.5f, 0, 1};
    light.intensity = 2;
    auto& look = object("look").addComponent<engine::SceneLighting>();
    look.skyColor = Color::black();
    look.fog = engine::FogMode::Linear;

    const RenderList list = RenderList::collect(engine);
    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_NEAR(list.lights[0].direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(list.lights[0].color, (Color{2, 1, 0, 1}));
    EXPECT_EQ(list.atmosphere.skyColor, Color::black());
    EXPECT_EQ(list.atmosphere.fog, engine::FogMode::Linear);
}

TEST_F(RenderListTest, OverlaysGoBySortOrderThenTreeOrderAndNestedCanvasesBelongToTheirParent) {
    Canvas& high = canvas("high", 5);
    Canvas& lowFirst = canvas("low first", 0);
    canvas("nested", 9, &lowFirst.gameObject());
    Canvas& lowSecond = canvas("low second", 0);
    Canvas& off = canvas("off", 1);
    off.setEnabled(false);
    canvas("under a disabled one", 2, &off.gameObject());
    Canvas& world = canvas("world", 0);
    world.mode = Canvas::Mode::WorldSpace;

    const RenderList withoutCamera = RenderList::collect(engine);
    EXPECT_EQ(withoutCamera.overlays, (std::vector<const Canvas*>{&lowFirst, &lowSecond, &high}));
    EXPECT_TRUE(withoutCamera.worldCanvases.empty()) << "nothing to see a world canvas through";
    camera("eye");
    EXPECT_EQ(RenderList::collect(engine).worldCanvases, (std::vector<const Canvas*>{&world}));
}

TEST_F(RenderListTest, BillboardsAndDecalsComeFarthestFirstFacingTheirWays) {
    engine::Camera& eye = camera("eye");
    eye.transform().setEulerAngles({0, 90, 0});  // looking along +x
    GameObject& nearOne = object("near");
    nearOne.transform().setPosition({2, 0, 0});
    nearOne.addComponent<engine::Billboard>().size = {2, 4};
    GameObject& hole = object("hole");
    hole.transform().setPosition({9, 0, 0});
    hole.addComponent<engine::Decal>();  // lying on the ground: up is up

    const RenderList list = RenderList::collect(engine);
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_NEAR(list.quads[0].centre.x, 9.0f, 1e-4f);
    EXPECT_GT(list.quads[0].centre.y, 0.0f) << "lifted off its surface";
    EXPECT_NEAR(list.quads[0].halfRight.cross(list.quads[0].halfUp).normalized().y, -1.0f, 1e-4f)
        << "a decal lies flat across its up";
    const auto& board = list.quads[1];
    EXPECT_NEAR(board.halfRight.z, -1.0f, 1e-4f) << "the camera's right, half the width";
    EXPECT_NEAR(board.halfUp.y, 2.0f, 1e-4f);
}

TEST_F(RenderListTest, CameraFiltersComeFromTheCamerasObjectWhileEnabled) {
    engine::Camera& eye = camera("eye", "MainCamera");
    auto& tint = eye.gameObject().addComponent<engine::ColorFilter>();
    tint.tint = {0, 1, 0, 0.5f};
    auto& blood = eye.gameObject().addComponent<engine::BloodOverlay>();
    blood.setIntensity(0.7f);
    object("elsewhere").addComponent<engine::BloodOverlay>().setIntensity(1);

    RenderList list = RenderList::collect(engine);
    EXPECT_EQ(list.tints, (std::vector<Color>{{0, 1, 0, 0.5f}}));
    EXPECT_FLOAT_EQ(list.blood, 0.7f);
    tint.setEnabled(false);
    blood.setEnabled(false);
    list = RenderList::collect(engine);
    EXPECT_TRUE(list.tints.empty());
    EXPECT_EQ(list.blood, 0.0f);
}

} // namespace
