#include "missions/LevelTriggerNavigationScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vantrel {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float frame = 1.0f / 60.0f;
const engine::Screen fullHd{1920, 1080};

struct PlacementCase {
    Vec3 projected;
    bool onScreen;
    float enemyX, enemyY;    // enemy tracker: offset 30, margin 10
    float targetX, targetY;  // target tracker: offset 0, margin 200
};

const PlacementCase placementCases[] = {
    {{960, 540, 12}, true, 960, 570, 960, 540},
    {{2100, 540, 12}, false, 1910, 540, 1720, 540},
    {{-50, 1200, 12}, false, 10, 1070, 200, 880},
    // Behind the camera the border checks use the mirrored point ...
    {{500, 300, -5}, false, 10, 10, 200, 200},
    {{960, 540, -5}, false, 10, 10, 200, 200},
    // ... but a coordinate no test moves keeps its projected value.
    {{-100, 600, -5}, false, -100, 10, -100, 200},
    {{2100, -50, -5}, false, 10, -50, 200, -50},
    // The border counts as off screen, and nothing moves the arrow off it.
    {{0, 540, 12}, false, 0, 540, 0, 540},
    {{1920, 540, 12}, false, 1920, 540, 1920, 540},
    {{960, 0, 12}, false, 960, 0, 960, 0},
    {{960, 1080, 12}, false, 960, 1080, 960, 1080},
    {{960, 540, 0}, false, 960, 540, 960, 540},
    {{1, 1, 0.01f}, true, 1, 31, 1, 1},
};

TEST(TargetIndicatorPlacement, BothVariantsFollowTheRuleWithTheirOwnConstants) {
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE("projected (" + std::to_string(c.projected.x) + ", " + std::to_string(c.projected.y) + ", " +
                     std::to_string(c.projected.z) + ")");
        const TargetIndicatorTracker::Placement enemy = TargetIndicatorTracker::place(
            c.projected, fullHd, enemyNaviagtorScript::markerOffsetPixels, enemyNaviagtorScript::arrowMarginPixels);
        EXPECT_EQ(enemy.onScreen, c.onScreen);
        EXPECT_EQ(enemy.position, (Vec3{c.enemyX, c.enemyY, 0}));
        const TargetIndicatorTracker::Placement target =
            TargetIndicatorTracker::place(c.projected, fullHd, LevelTriggerNavigationScript::markerOffsetPixels,
                                          LevelTriggerNavigationScript::arrowMarginPixels);
        EXPECT_EQ(target.onScreen, c.onScreen);
        EXPECT_EQ(target.position, (Vec3{c.targetX, c.targetY, 0}));
    }
}

// A player camera at the origin looking down +z over a 1920 x 1080 screen, a target, and the
// marker and arrow as a stage makes them: overlay copies, on until the tracker decides.
class TargetIndicators : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    GameObject* target = nullptr;
    GameObject* marker = nullptr;
    GameObject* arrow = nullptr;

    void SetUp() override {
        engine.screen() = fullHd;
        camera = &engine.createObject("PlayerCamera").addComponent<engine::Camera>();
        target = &engine.createObject("Enemy");
        marker = &engine.createObject("OnScreenIndicator");
        marker->addComponent<engine::Image>();
        marker->setActive(false);
        arrow = &engine.createObject("OffScreenIndicator");
        arrow->addComponent<engine::Image>();
        arrow->setActive(false);
    }

    template <class Tracker>
    Tracker& addTracker() {
        auto& tracker = target->addComponent<Tracker>();
        tracker.go = target;
        return tracker;
    }

    // The world point the camera projects to these screen pixels at this depth (negative:
    // behind, where the projection mirrors).
    Vec3 worldFor(float x, float y, float depth) const {
        const float halfHeight = std::tan(camera->fieldOfView * 0.5f * engine::math::degToRad);
        const float halfWidth = halfHeight * 1920.0f / 1080.0f;
        const float ndcX = x / 1920.0f * 2.0f - 1.0f;
        const float ndcY = y / 1080.0f * 2.0f - 1.0f;
        return {ndcX * depth * halfWidth, ndcY * depth * halfHeight, depth};
    }

    void step() { engine.step(frame); }
    static Vec3 at(const GameObject* o) { return o->transform().position(); }
};

TEST_F(TargetIndicators, ThroughTheCameraTheMarkerAndArrowFollowTheTarget) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);

    target->transform().setPosition(worldFor(960, 540, 12));
    step();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_NEAR(at(marker).x, 960, 0.01);
    EXPECT_NEAR(at(marker).y, 570, 0.01);

    target->transform().setPosition(worldFor(2100, 540, 12));
    step();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NEAR(at(arrow).x, 1910, 0.01);
    EXPECT_NEAR(at(arrow).y, 540, 0.01);

    target->transform().setPosition(worldFor(-100, 600, -5));
    step();
    EXPECT_NEAR(at(arrow).x, -100, 0.01);
    EXPECT_NEAR(at(arrow).y, 10, 0.01);
}

TEST_F(TargetIndicators, TheArrowPointsOutFromTheMiddleOfTheScreenTowardsItsTarget) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    struct Case {
        float x, y;
        Vec3 pointing;
    };
    const Case cases[] = {
        {2100, 540, {1, 0, 0}},
        {-300, 540, {-1, 0, 0}},
        {960, 1400, {0, 1, 0}},
        {960, -200, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        target->transform().setPosition(worldFor(c.x, c.y, 12));
        step();
        ASSERT_TRUE(arrow->activeSelf());
        const Vec3 along = arrow->transform().right();
        EXPECT_NEAR(along.x, c.pointing.x, 1e-4f);
        EXPECT_NEAR(along.y, c.pointing.y, 1e-4f);
    }
}

TEST_F(TargetIndicators, TheTargetVariantKeepsItsArrowTwoHundredPixelsIn) {
    auto& tracker = addTracker<LevelTriggerNavigationScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(2100, 540, 12));
    step();
    EXPECT_NEAR(at(arrow).x, 1720, 0.01);
    target->transform().setPosition(worldFor(960, 540, 12));
    step();
    EXPECT_NEAR(at(marker).y, 540, 0.01);
}

TEST_F(TargetIndicators, NothingIsPlacedBeforeSetIndicators) {
    auto& tracker = addTracker<LevelTriggerNavigationScript>();
    target->transform().setPosition(worldFor(960, 540, 12));
    for (int i = 0; i < 3; ++i) {
        step();
    }
    tracker.DeActivateIndicators();
    EXPECT_FALSE(tracker.checkIndicatorActivate) << "an unbound tracker only clears its flag";

    tracker.ActivateIndicators();
    tracker.setIndicators(*marker, *arrow, *camera);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(arrow->activeSelf()) << "both on until the first placement";
    step();
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_NEAR(at(marker).x, 960, 0.01);
}

TEST_F(TargetIndicators, AfterDeactivationNothingIsPlacedUntilActivated) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(960, 540, 12));
    step();

    tracker.DeActivateIndicators();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    target->transform().setPosition(worldFor(2100, 540, 12));
    step();
    step();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_NEAR(at(arrow).x, 0, 0.01) << "never placed";

    tracker.ActivateIndicators();
    step();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NEAR(at(arrow).x, 1910, 0.01);
}

TEST_F(TargetIndicators, NavigationOffHidesThePicturesButPlacementGoesOn) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    tracker.SetNaviagtiojnOff();
    EXPECT_FALSE(marker->getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(arrow->getComponent<engine::Image>()->enabled());

    target->transform().setPosition(worldFor(960, 540, 12));
    step();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(at(marker).y, 570, 0.01);
    target->transform().setPosition(worldFor(500, 300, -5));
    step();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NEAR(at(arrow).x, 10, 0.01);
    EXPECT_NEAR(at(arrow).y, 10, 0.01);
}

TEST_F(TargetIndicators, ADisabledTrackerPlacesNothing) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setEnabled(false);  // as enemy templates carry it
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(2100, 540, 12));
    step();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(at(arrow), Vec3::zero());
}

TEST_F(TargetIndicators, OnASmallerWindowTheMarkerLandsOnTheStretchedOverlay) {
    // The rule runs in window pixels; the HUD is laid out on 1920 x 1080 and stretched, so the
    // marker's position is the window point scaled back to the reference screen.
    engine.screen() = {1280, 720};
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(960, 540, 12));  // the middle of any window
    step();
    ASSERT_TRUE(marker->activeSelf());
    EXPECT_NEAR(at(marker).x, 960, 0.05);
    EXPECT_NEAR(at(marker).y, (360 + 30) * 1.5, 0.05) << "the 30 px offset is window pixels";
}

} // namespace
} // namespace vantrel

