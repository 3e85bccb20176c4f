/*
 * Checks where an off-screen arrow or on-screen marker is drawn for a target, first as plain
 * arithmetic and then through a real camera and engine. The placement takes a projected point, the
 * window size, a marker offset and an arrow margin, and gives a position, a direction and whether
 * the target is in view; the two tracker variants differ in the offset and margin they pass. The
 * engine tests put a target at a world point computed back from wanted pixels, step one frame and
 * read the marker and arrow. Trackers need setIndicators() before they place anything. The last
 * fixture builds several sets to check that neighbours are moved apart.
 */
#include "missions/IndicatorLayout.h"
#include "missions/LevelTriggerNavigationScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Quat.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vantrel {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float indicatorFrame = 1.0f / 60.0f;
// The same size as the overlay's layout, so in most tests window pixels and overlay positions are
// equal; the smaller-window test is where they differ.
const engine::Screen fullHd{1920, 1080};

// One projected point, z being the depth in front of the camera, with the expected result for both
// variants. On screen the offset is added to y: 540 becomes 570 or stays 540. Off screen each
// coordinate is clamped by itself: (2100, 540) stops at 1920 − 10 = 1910 or 1920 − 200 = 1720, and
// y stays as it was.
struct PlacementCase {
    Vec3 projected;
    bool onScreen;
    float enemyX, enemyY;    // enemy tracker: offset 30, margin 10
    float targetX, targetY;  // target tracker: offset 0, margin 200
};

// Behind the camera the offset from the middle is reversed and stretched until it meets the
// margin. For (500, 300) it is (−460, −240), reversed (460, 240). With margin 10 the right side is
// met first: 950 / 460 × 240 = 495.65, so y is 1035.65. With margin 200 the top comes first: 340 /
// 240 × 460 = 651.67, so x is 1611.67.
const PlacementCase placementCases[] = {
    {{960, 540, 12}, true, 960, 570, 960, 540},
    {{2100, 540, 12}, false, 1910, 540, 1720, 540},
    {{-50, 1200, 12}, false, 10, 1070, 200, 880},
    {{1200, 1500, 12}, false, 1200, 1070, 1200, 880},
    // Behind the camera the projection is mirrored: the arrow goes to the border the way the
    // target really is (our mend: the rule would send it to the wrong side, or off the screen).
    {{500, 300, -5}, false, 1910, 1035.65f, 1611.67f, 880},
    {{960, 540, -5}, false, 960, 10, 960, 200},
    {{-100, 600, -5}, false, 1910, 486.23f, 1720, 497.02f},
    {{2100, -50, -5}, false, 10, 1031.67f, 303.05f, 880},
    // The border counts as off screen, and nothing moves the arrow off it.
    {{0, 540, 12}, false, 0, 540, 0, 540},
    {{1920, 540, 12}, false, 1920, 540, 1920, 540},
    {{960, 0, 12}, false, 960, 0, 960, 0},
    {{960, 1080, 12}, false, 960, 1080, 960, 1080},
    {{960, 540, 0}, false, 960, 540, 960, 540},
    {{1, 1, 0.01f}, true, 1, 31, 1, 1},
};

// x and y come out of float arithmetic and get a tolerance, while z must be exactly 0 because the
// indicators lie flat on the overlay.
void expectAt(Vec3 actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 0.05);
    EXPECT_NEAR(actual.y, y, 0.05);
    EXPECT_EQ(actual.z, 0);
}

TEST(TargetIndicatorPlacement, BothVariantsFollowTheRuleWithTheirOwnConstants) {
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE("projected (" + std::to_string(c.projected.x) + ", " + std::to_string(c.projected.y) + ", " +
                     std::to_string(c.projected.z) + ")");
        const TargetIndicatorTracker::Placement enemy = TargetIndicatorTracker::place(
            c.projected, fullHd, enemyNaviagtorScript::markerOffsetPixels, enemyNaviagtorScript::arrowMarginPixels);
        EXPECT_EQ(enemy.onScreen, c.onScreen);
        expectAt(enemy.position, c.enemyX, c.enemyY);
        const TargetIndicatorTracker::Placement target =
            TargetIndicatorTracker::place(c.projected, fullHd, LevelTriggerNavigationScript::markerOffsetPixels,
                                          LevelTriggerNavigationScript::arrowMarginPixels);
        EXPECT_EQ(target.onScreen, c.onScreen);
        expectAt(target.position, c.targetX, c.targetY);
    }
}

TEST(TargetIndicatorPlacement, TheArrowPointsTheWayToTheTarget) {
    struct Case {
        // The expected way is a unit vector from the middle of the screen, not from the arrow's
        // own position. (1960, 1540) is 1000 right and 1000 up of the middle (960, 540), which
        // gives 0.707 on both axes.
        Vec3 projected;
        engine::Vec2 way;
    };
    const Case cases[] = {
        {{2100, 540, 12}, {1, 0}},   {{-300, 540, 12}, {-1, 0}}, {{960, 1500, 12}, {0, 1}},
        {{960, -40, 12}, {0, -1}},   {{1960, 1540, 12}, {0.707f, 0.707f}},
        // Behind: mirrored back, and straight behind points down.
        {{-100, 540, -5}, {1, 0}},   {{960, 540, -5}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.projected.x) + ", " + std::to_string(c.projected.y));
        const auto p = TargetIndicatorTracker::place(c.projected, fullHd, 30, 10);
        EXPECT_NEAR(p.direction.x, c.way.x, 1e-3);
        EXPECT_NEAR(p.direction.y, c.way.y, 1e-3);
        // The angle is tested by turning the up vector with it, so a wrong sign or a wrong zero
        // direction fails even if the degrees look plausible.
        const Vec3 up = engine::Quat::euler(0, 0, TargetIndicatorTracker::arrowDegrees(p.direction)) * Vec3::up();
        EXPECT_NEAR(up.x, c.way.x, 1e-3) << "the arrow's picture points along its up";
        EXPECT_NEAR(up.y, c.way.y, 1e-3);
    }
}

// A player camera at the origin looking down +z over a 1920 x 1080 screen, a target, and the
// marker and arrow as a stage makes them: overlay copies, on until the tracker decides.
class TargetIndicators : public ::testing::Test {
protected:
    // The engine creates the objects; the pointers below merely refer to them and are filled in by
    // SetUp().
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
        // Marker and arrow start switched off, so when a test finds them on, setIndicators() or
        // the tracker's frame step has done it.
        marker->setActive(false);
        arrow = &engine.createObject("OffScreenIndicator");
        arrow->addComponent<engine::Image>();
        arrow->setActive(false);
    }

    template <class Tracker>
    Tracker& addTracker() {
        // The followed object is assigned by hand, since setIndicators() is given just the marker,
        // the arrow and the camera.
        auto& tracker = target->addComponent<Tracker>();
        tracker.go = target;
        return tracker;
    }

    // The world point the camera projects to these screen pixels at this depth (negative:
    // behind, where the projection mirrors).
    Vec3 worldFor(float x, float y, float depth) const {
        // Half the height of the view at depth 1; the width follows from the 16:9 shape. This
        // inverts the projection for a camera at the origin without rotation, so the camera must
        // not have been moved or turned when worldFor() is called.
        const float halfHeight = std::tan(camera->fieldOfView * 0.5f * engine::math::degToRad);
        const float halfWidth = halfHeight * 1920.0f / 1080.0f;
        // Pixels become the range −1 to 1 across the screen: 960 gives 0 and 2100 gives 1.1875,
        // beyond the right edge. The divisors are fixed at 1920 and 1080, so the arguments stay in
        // those pixels even if a test makes the window smaller.
        const float ndcX = x / 1920.0f * 2.0f - 1.0f;
        const float ndcY = y / 1080.0f * 2.0f - 1.0f;
        // A negative depth flips the sign of x and y as well, which is what makes the point
        // project to the requested pixels from behind.
        return {ndcX * depth * halfWidth, ndcY * depth * halfHeight, depth};
    }

    void step() { engine.step(indicatorFrame); }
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

    // For x = −100 the normalised value is about −1.10; times the depth of −5 it becomes positive,
    // so the target really stands to the right.
    target->transform().setPosition(worldFor(-100, 600, -5));
    step();
    EXPECT_NEAR(at(arrow).x, 1910, 0.05) << "behind on the left of the mirror: on the right in truth";
    EXPECT_NEAR(at(arrow).y, 486.23, 0.05);
    EXPECT_GT(arrow->transform().up().x, 0.99f) << "pointing right";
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
    // The same arrow is used for all four directions, so each case also shows that the rotation of
    // the one before does not linger.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        target->transform().setPosition(worldFor(c.x, c.y, 12));
        step();
        ASSERT_TRUE(arrow->activeSelf());
        const Vec3 along = arrow->transform().up();  // the arrow picture points along its up
        EXPECT_NEAR(along.x, c.pointing.x, 1e-4f);
        EXPECT_NEAR(along.y, c.pointing.y, 1e-4f);
    }
}

TEST_F(TargetIndicators, TheTargetVariantKeepsItsArrowTwoHundredPixelsIn) {
    auto& tracker = addTracker<LevelTriggerNavigationScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    // The middle pass above uses the enemy variant; here the margin is 200 and the marker offset
    // 0, so the arrow stops at 1720 and the marker later sits at 540 itself.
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
    // Frames must pass without harm while no marker, arrow or camera has been handed over.
    for (int i = 0; i < 3; ++i) {
        step();
    }
    tracker.DeActivateIndicators();
    EXPECT_FALSE(tracker.checkIndicatorActivate) << "an unbound tracker only clears its flag";

    // The call above cleared the flag, and a tracker with a cleared flag places nothing, so it is
    // set again before the indicators are bound.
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
    // The target leaves the screen while the tracker is off. After activation the arrow must show
    // this new place, not the one from before.
    target->transform().setPosition(worldFor(2100, 540, 12));
    step();
    step();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(arrow->activeSelf());
    // The first frame had the target in view and placed the marker alone, so the arrow is still
    // where it was created.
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
    // This switches off the image components and not the objects, whose active state remains the
    // tracker's way of choosing between marker and arrow. The two can thus be checked separately
    // below.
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
    EXPECT_NEAR(at(arrow).x, 1910, 0.05);
    EXPECT_NEAR(at(arrow).y, 1035.65, 0.05);
}

TEST_F(TargetIndicators, ADisabledTrackerPlacesNothing) {
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setEnabled(false);  // as enemy templates carry it
    // Binding works on a disabled tracker and switches the marker on, but without its frame calls
    // the positions remain at zero.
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
    // The offset is added before scaling: 360 + 30 = 390, times 1.5 is 585. Adding it after
    // scaling would give 570.
    EXPECT_NEAR(at(marker).y, (360 + 30) * 1.5, 0.05) << "the 30 px offset is window pixels";
}

// Turns its object a little every frame after the per-frame calls, as the player's view does.
class TurningView : public engine::Behaviour {
public:
    // Two degrees about the vertical axis per frame, enough to move the projected point well
    // beyond the test's tolerance.
    void onLateUpdate() override { transform().rotate({0, 2, 0}); }
};

TEST_F(TargetIndicators, TheMarkerIsWhereTheViewIsAfterItTurnedThisFrame) {
    camera->gameObject().addComponent<TurningView>();
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(960, 540, 12));
    for (int i = 0; i < 3; ++i) {
        step();
        // Projected after the step, with the camera already turned. A marker placed before the
        // late update would trail this point by one frame's turn.
        const Vec3 seen = camera->worldToScreenPoint(target->transform().position());
        EXPECT_NEAR(at(marker).x, seen.x, 0.05) << "frame " << i;
        EXPECT_NEAR(at(marker).y, seen.y + 30, 0.05);
    }
}

TEST_F(TargetIndicators, DuringTheKillCameraTheMarkerFollowsTheCameraThatDrawsTheFrame) {
    camera->gameObject().setTag("MainCamera");
    GameObject& killObject = engine.createObject("KillCamera");
    auto& killCamera = killObject.addComponent<engine::Camera>();
    // A narrower view from another position makes the two cameras disagree about where the target
    // is, so a marker still computed with the player's camera would be found out.
    killCamera.fieldOfView = 30;
    killObject.transform().setPosition({4, 1, 2});
    killCamera.setEnabled(false);
    auto& tracker = addTracker<enemyNaviagtorScript>();
    tracker.setIndicators(*marker, *arrow, *camera);
    target->transform().setPosition(worldFor(900, 500, 12));
    // Aimed slightly beside the target, so that the expected point is not simply the middle of the
    // screen.
    killObject.transform().lookAt(target->transform().position() + Vec3{0.5f, 0.2f, 0});

    // The action camera goes on duty: the player's camera off, its own on.
    camera->setEnabled(false);
    killCamera.setEnabled(true);
    step();
    // Makes sure that the kill camera is the one drawing before the marker is compared with it.
    ASSERT_EQ(engine::RenderList::collect(engine).camera, &killCamera);
    const Vec3 seen = killCamera.worldToScreenPoint(target->transform().position());
    ASSERT_TRUE(marker->activeSelf());
    EXPECT_NEAR(at(marker).x, seen.x, 0.05);
    EXPECT_NEAR(at(marker).y, seen.y + 30, 0.05);

    killCamera.setEnabled(false);
    camera->setEnabled(true);
    step();
    EXPECT_NEAR(at(marker).x, 900, 0.05) << "back on the player's camera";
}

// Two enemies side by side, each with its marker (an image with a label above it) and arrow.
class CrowdedIndicators : public TargetIndicators {
protected:
    // The pointers refer to objects made in the engine, so a Pair can be copied freely.
    struct Pair {
        GameObject* enemy;
        GameObject* marker;
        GameObject* arrow;
        enemyNaviagtorScript* tracker;
    };

    Pair pair(const char* name, Vec3 at) {
        GameObject& enemy = engine.createObject(name);
        enemy.transform().setPosition(at);
        GameObject& m = engine.createObject("Marker");
        m.addComponent<engine::Image>().size = {26, 26};
        // The label is a child of the marker, so it moves along with it and takes up room above
        // the 26 px image.
        GameObject& label = engine.createObject("Label", &m);
        label.transform().setLocalPosition({0, 30, 0});
        auto& text = label.addComponent<engine::Text>();
        text.text = "ENEMY";
        text.fontSize = 22;
        text.size = {52, 30};
        GameObject& a = engine.createObject("Arrow");
        a.addComponent<engine::Image>().size = {34, 34};
        auto& tracker = enemy.addComponent<enemyNaviagtorScript>();
        // Both steps are needed before the first frame: the object to follow, then the indicators
        // and the camera.
        tracker.go = &enemy;
        tracker.setIndicators(m, a, *camera);
        return {&enemy, &m, &a, &tracker};
    }

    // Strict comparisons: rectangles that merely share an edge do not count as overlapping.
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_F(CrowdedIndicators, MarkersOfNeighboursAreSlidApartAndOffTheEnemyCounter) {
    // Left alone, the markers would be placed at (950, 530) and (975, 535). That is 25 px apart
    // across and 5 px up, so their 26 px images would cover each other.
    const Pair left = pair("Left", worldFor(950, 500, 20));
    const Pair right = pair("Right", worldFor(975, 505, 20));
    GameObject& counter = engine.createObject("EnemyCounter");
    counter.transform().setPosition({960, 620, 0});
    // The counter object has no picture of its own; its footprint comes from this child text.
    auto& count = engine.createObject("Count", &counter).addComponent<engine::Text>();
    count.text = "2";
    count.fontSize = 44;
    count.size = {105, 60};
    // Each tracker has its own list of things to avoid, so both must be told about the counter,
    // and before the step that places them.
    right.tracker->keepClearOf.emplace_back(&counter);
    left.tracker->keepClearOf.emplace_back(&counter);
    step();
    const engine::Rect a = IndicatorLayout::footprint(*left.marker);
    const engine::Rect b = IndicatorLayout::footprint(*right.marker);
    const engine::Rect readout = IndicatorLayout::footprint(counter);
    EXPECT_FALSE(overlap(a, b)) << "the two markers";
    EXPECT_FALSE(overlap(a, readout)) << "the first marker and the counter";
    EXPECT_FALSE(overlap(b, readout)) << "the second marker and the counter";
    EXPECT_NEAR(at(left.marker).x, 950, 0.05) << "markers slide up or down, never sideways";
    EXPECT_NEAR(at(right.marker).x, 975, 0.05);
}

TEST_F(CrowdedIndicators, ArrowsOnTheSameBorderSlideAlongIt) {
    // Both targets are above the screen, and clamping alone would leave the arrows at x 1000 and
    // 1010, 10 px apart, although each picture is 34 px wide.
    const Pair first = pair("First", worldFor(1000, 1500, 12));
    const Pair second = pair("Second", worldFor(1010, 1500, 12));
    step();
    EXPECT_NEAR(at(first.arrow).y, 1070, 0.05);
    EXPECT_NEAR(at(second.arrow).y, 1070, 0.05) << "both held on the top border";
    // The absolute distance is compared, since it does not matter which of the two arrows gives
    // way or to which side.
    EXPECT_GE(std::fabs(at(first.arrow).x - at(second.arrow).x), 34.0f) << "side by side, not on top of each other";
}

} // namespace
} // namespace vantrel

