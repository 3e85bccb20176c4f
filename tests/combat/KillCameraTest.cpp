/*
 * Checks two camera presets phase by phase while an action camera films a bullet, and then a
 * slow-motion component by itself. Firing a bullet runs the preset's shot phase; the detection and
 * hit phases are then called by hand, except in one test where a real bullet strikes a wall. The
 * phases share the camera's state, its slow motion and its action shot, so what one leaves behind
 * can decide what the next one does.
 */
#include "combat/BulletFollowPresetnew.h"
#include "combat/NewCameraEffectScript.h"
#include "combat/SlowMo.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/kits/bullettime/BulletTimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Its own namespace keeps the kit's names it opens out of the files batched with it.
namespace killcameratest {
namespace {

using bullettimetest::expectNear;
using engine::GameObject;
using engine::Vec3;
using namespace engine::bullettime;
using Placement = ActionCamera::Placement;

// An action camera driven by one of the game's presets, a target to detect and a bullet fired
// from `muzzle` along +x: its right is -z, its forward +x.
template <class Preset>
class KillCameraTest : public bullettimetest::BulletTimeTest {
protected:
    // The bullet starts here and the detected point lies 10 units further along +x, straight on
    // its path.
    static constexpr Vec3 muzzle{2, 1, 5};
    static constexpr Vec3 point{12, 1, 5};

    // Declaration order matters from here on: the camera and its state are taken from the rig, and
    // makePreset needs the rig to exist already.
    Rig rig = cameraRig();
    ActionCamera& cam = *rig.action;
    CameraState& state = cam.state();
    Preset& preset = makePreset();
    GameObject& enemy = engine.createObject("Enemy");
    HitTarget& target = engine.createObject("Head", &enemy).template addComponent<HitTarget>();
    engine::Time& clock = engine.time();

    Preset& makePreset() {
        Preset& p = engine.createObject("Preset").template addComponent<Preset>();
        // The link goes both ways: the preset knows the camera it directs, and the camera finds
        // the preset in its list.
        p.camera = rig.action;
        rig.action->presets.emplace_back(&p);
        return p;
    }
    // One frame passes before the test body, so a shot meets a rig that has already been stepped.
    void SetUp() override { frames(1); }
    // The shot phase runs as the bullet is created.
    Bullet& shoot() { return fire(muzzle, Vec3::right()); }
};

using CombatKillCamera = KillCameraTest<vantrel::BulletFollowPresetnew>;
using CombatKillCameraSide = KillCameraTest<vantrel::NewCameraEffectScript>;

TEST_F(CombatKillCamera, TheShotWatchesFromAboveTheMuzzle) {
    // Values as an earlier shot might leave them, which this one has to clear.
    preset.detected = true;
    state.inAction = true;
    Bullet& b = shoot();
    EXPECT_FALSE(preset.detected);
    EXPECT_FLOAT_EQ(state.fieldOfViewTarget, 30);
    EXPECT_FALSE(state.inAction);
    EXPECT_EQ(state.lookAtObject.get(), &b.gameObject());
    expectNear(cam.transform().position(), muzzle + Vec3{0, 1, 0});
    EXPECT_EQ(cam.placement(), Placement::AtOnce);
}

TEST_F(CombatKillCamera, AFirstDetectionSwingsInBesideTheBulletScaledByZoomMulti) {
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE("ZoomMulti " + std::to_string(zoom));
        // Ends the action shot of the pass before. While one is running, a first detection would
        // only mark the target.
        cam.endAction();
        preset.ZoomMulti = zoom;
        Bullet& b = shoot();
        preset.firstDetection(b, target, point);
        EXPECT_EQ(state.lookAtObject.get(), &b.gameObject());
        EXPECT_TRUE(state.follow);
        EXPECT_TRUE(cam.actionShotRunning());
        EXPECT_FLOAT_EQ(cam.actionShotDuration(), 10);
        EXPECT_TRUE(cam.collisionAvoidance());
        EXPECT_FLOAT_EQ(clock.timeScale(), 0.5f) << "applied at once";
        EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 3);
        EXPECT_FLOAT_EQ(state.lengthMultiplier, 0.2f);
        // Behind the bullet and to its right, each by the zoom: (1, 1, 4) for 1 and (0, 1, 3) for
        // 2. The camera offset checked below does not grow with it.
        expectNear(cam.cameraPositionTarget(), muzzle + Vec3{-zoom, 0, -zoom});
        EXPECT_EQ(cam.placement(), Placement::AtOnce) << "the camera's detected flag was not set yet";
        expectNear(state.cameraOffset, {1, 0, 0});
        EXPECT_TRUE(preset.detected);
        EXPECT_TRUE(state.detected);
        // The root is the enemy that holds the head, not the head that was detected.
        EXPECT_EQ(state.lookAtRoot.get(), &enemy);
    }
}

TEST_F(CombatKillCamera, AFirstDetectionDuringAnActionOnlyMarksTheTarget) {
    Bullet& b = shoot();
    // Started after the shot, because the shot clears the in-action flag. What is checked below is
    // then untouched by the detection: 5 seconds instead of 10, a length multiplier of 1 and full
    // time scale.
    cam.startActionShot(5, false);
    preset.firstDetection(b, target, point);
    EXPECT_TRUE(state.detected);
    EXPECT_EQ(state.lookAtRoot.get(), &enemy);
    EXPECT_FALSE(preset.detected);
    EXPECT_FALSE(state.follow);
    EXPECT_FLOAT_EQ(state.lengthMultiplier, 1);
    expectNear(state.cameraOffset, Vec3::zero());
    EXPECT_FLOAT_EQ(cam.actionShotDuration(), 5);
    EXPECT_FLOAT_EQ(clock.timeScale(), 1);
}

TEST_F(CombatKillCamera, ATargetDetectionEasesTheTimeScaleHalfwayTo0015EveryFrame) {
    Bullet& b = shoot();
    preset.firstDetection(b, target, point);
    clock.setTimeScale(1);  // as if the first detection's slow motion were over
    // Replaces the slow motion begun by the first detection, so that the easing below starts from
    // exactly 1.
    cam.startSlowMotion(1, 0, SlowMotion::Apply::AtOnce);
    preset.targetDetection(b, target, point);
    EXPECT_FLOAT_EQ(clock.timeScale(), 1) << "not changed at once";
    EXPECT_FLOAT_EQ(cam.slowMotion().target(), 0.015f);
    EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 5);
    EXPECT_FLOAT_EQ(state.lengthMultiplier, 0.3f);
    expectNear(state.cameraOffset, {0, 1, 0});
    EXPECT_EQ(cam.placement(), Placement::Blended) << "detected already";
    EXPECT_FLOAT_EQ(cam.actionShotDuration(), 10);
    // Each frame covers half of the way that is left to 0.015, so the scale goes from 1 to 0.5075,
    // 0.26125, 0.138125 and 0.0765625.
    float expected = 1;
    for (int i = 0; i < 4; ++i) {
        frames(1, 1.0f / 60);
        expected += (0.015f - expected) * 0.5f;
        EXPECT_NEAR(clock.timeScale(), expected, 1e-6f);
    }
}

TEST_F(CombatKillCamera, ATargetDetectionAfterTheHitOnlyMarksTheTarget) {
    Bullet& b = shoot();
    // Set by hand in place of a real hit. The detection still records the target but leaves the
    // follow flag, the action shot and the slow motion alone.
    state.targetHit = true;
    preset.targetDetection(b, target, point);
    EXPECT_FALSE(state.follow);
    EXPECT_FALSE(cam.actionShotRunning());
    EXPECT_FLOAT_EQ(cam.slowMotion().target(), 1);
    EXPECT_TRUE(state.detected);
    EXPECT_EQ(state.lookAtRoot.get(), &enemy);
}

TEST_F(CombatKillCamera, AFollowedHitHoldsTheCameraWhereItIs) {
    Bullet& b = shoot();
    // Switches following on, which makes the hit below a followed one. The three frames after it
    // let the camera take up its place before that place is noted.
    preset.firstDetection(b, target, point);
    frames(3);
    const Vec3 here = cam.transform().position();
    preset.targetHit(b, target, point);
    EXPECT_FLOAT_EQ(cam.actionShotDuration(), 2);
    EXPECT_FALSE(state.lookAtObject);
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 1.6f);
    EXPECT_FALSE(state.follow);
    // The target is the camera's own position at the moment of the hit, so the blended placement
    // has no distance to cover.
    expectNear(cam.cameraPositionTarget(), here);
    EXPECT_EQ(cam.placement(), Placement::Blended);
    EXPECT_FLOAT_EQ(state.fieldOfViewTarget, state.savedFieldOfView);
    EXPECT_TRUE(state.targetHit);
    expectNear(state.hitPosition, point);
}

TEST_F(CombatKillCamera, AnUnfollowedHitIsFramedFromBehindThePointThenTimeAndCameraReturn) {
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE("ZoomMulti " + std::to_string(zoom));
        // Ends the shot of the pass before, and the second that follows keeps its slow motion from
        // reaching into this pass.
        cam.endAction();
        seconds(1);
        preset.ZoomMulti = zoom;
        bulletSettings().lookAheadDistance = 0;  // no detection: the hit comes unannounced
        // Centred at z 10 and one unit deep, so the face the bullet meets is at z 9.5.
        GameObject& wall = box("Target", {0, 0, 10}, {4, 4, 1});
        wall.addComponent<HitTarget>();
        fire({0, 0, 0}, Vec3::forward());
        // Limited to 30 frames, so a bullet that misses fails the assertion below instead of
        // looping forever.
        for (int i = 0; i < 30 && !state.targetHit; ++i) {
            frames(1);
        }
        ASSERT_TRUE(state.targetHit);
        const Vec3 p = state.hitPosition;
        EXPECT_NEAR(p.z, 9.5f, 1e-3f);
        EXPECT_FLOAT_EQ(state.fieldOfViewTarget, 10);
        // Five units back along the flight for each unit of zoom: z 4.5 for 1 and z -0.5 for 2.
        expectNear(cam.cameraPositionTarget(), p - Vec3{0, 0, 5 * zoom});
        EXPECT_EQ(cam.placement(), Placement::AtOnce);
        expectNear(state.lookAtPosition, p);
        EXPECT_FALSE(state.lookAtObject);
        EXPECT_FLOAT_EQ(clock.timeScale(), 0.1f);

        // The checks at 1.5, 1.7, 1.94 and 2.04 s lie on either side of two limits, 1.6 s for the
        // slow motion and 2 s for the action shot. Lengthening one of these waits can carry a
        // check past its limit.
        seconds(1.5f);
        EXPECT_FLOAT_EQ(clock.timeScale(), 0.1f);
        EXPECT_TRUE(cam.actionShotRunning());
        seconds(0.2f);
        EXPECT_GT(clock.timeScale(), 0.5f) << "eased back after 1.6 s";
        seconds(0.24f);
        EXPECT_TRUE(cam.actionShotRunning()) << "at 1.94 s";
        seconds(0.1f);
        EXPECT_FALSE(cam.actionShotRunning()) << "over after 2 s";
        // Removed so that the bullet of the next pass meets only the wall made for it.
        engine.destroy(wall);
    }
}

TEST_F(CombatKillCameraSide, TheShotSlowsTimeAtOnceAndRidesWithTheBullet) {
    engine::LogCapture log;
    Bullet& b = shoot();
    EXPECT_TRUE(state.follow);
    // This view, together with the scale of 0.1 and the 4 seconds below, is what the later phases
    // of this preset start from.
    EXPECT_FLOAT_EQ(state.fieldOfViewTarget, 20);
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 4);
    EXPECT_EQ(state.lookAtObject.get(), &b.gameObject());
    EXPECT_FALSE(state.inAction);
    expectNear(cam.transform().position(), muzzle);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "Shot"));
}

TEST_F(CombatKillCameraSide, AFirstDetectionWidensTheViewAndEasesOnlyOutsideAnAction) {
    for (bool inAction : {false, true}) {
        SCOPED_TRACE(inAction ? "in action" : "not in action");
        engine::LogCapture log;
        Bullet& b = shoot();
        // The shot clears the in-action flag, so the action shot has to begin after it.
        if (inAction) {
            cam.startActionShot(5, false);
        }
        preset.firstDetection(b, target, point);
        EXPECT_FLOAT_EQ(clock.timeScale(), 0.1f) << "eased, not at once";
        // During an action the shot's own values remain: 0.1 for 4 seconds and a view of 20.
        // Otherwise the target becomes 0.5 with a duration of 1 second, and the view 50.
        EXPECT_FLOAT_EQ(cam.slowMotion().target(), inAction ? 0.1f : 0.5f);
        EXPECT_FLOAT_EQ(cam.slowMotion().duration(), inAction ? 4 : 1);
        EXPECT_FLOAT_EQ(state.fieldOfViewTarget, inAction ? 20 : 50);
        EXPECT_TRUE(state.detected);
        EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "FirstDetection"));
        cam.endAction();
    }
}

TEST_F(CombatKillCameraSide, ATargetDetectionFramesThePointFromTheFollowDistance) {
    engine::LogCapture log;
    Bullet& b = shoot();
    preset.targetDetection(b, target, point);
    expectNear(state.lookAtPosition, point);
    EXPECT_FALSE(state.follow);
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.02f);
    EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 3);
    // The bullet flies along +x, so the camera stands back from the point towards smaller x, on
    // the side the bullet comes from.
    expectNear(cam.cameraPositionTarget(), point - Vec3{cam.followDistance, 0, 0});
    EXPECT_EQ(cam.placement(), Placement::AtOnce);
    EXPECT_TRUE(cam.actionShotRunning());
    EXPECT_FLOAT_EQ(cam.actionShotDuration(), 3);
    EXPECT_FLOAT_EQ(state.fieldOfViewTarget, 50);
    EXPECT_TRUE(state.detected);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "TargetDetection"));
}

TEST_F(CombatKillCameraSide, AHitFramesThePointOnlyWhenNothingWasDetected) {
    for (bool detectedBefore : {false, true}) {
        SCOPED_TRACE(detectedBefore ? "detected" : "not detected");
        engine::LogCapture log;
        Bullet& b = shoot();
        // Noted after the shot, to show that a hit following a detection leaves the camera's
        // target where it was.
        const Vec3 before = cam.cameraPositionTarget();
        state.detected = detectedBefore;
        preset.targetHit(b, target, point);
        // Only this position depends on the earlier detection; the duration, the time scale and
        // the cleared references below are the same in both passes.
        expectNear(cam.cameraPositionTarget(), detectedBefore ? before : point - Vec3{cam.followDistance, 0, 0});
        EXPECT_FLOAT_EQ(cam.actionShotDuration(), 3);
        EXPECT_FLOAT_EQ(clock.timeScale(), 0.01f);
        EXPECT_FLOAT_EQ(cam.slowMotion().duration(), 3);
        EXPECT_FALSE(state.followObject);
        EXPECT_FALSE(state.follow);
        EXPECT_FALSE(state.lookAtObject);
        EXPECT_TRUE(state.targetHit);
        EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "TargetHit"));
        cam.endAction();
    }
}

TEST(CombatSlowMo, SlowsToATenthForFourScaledSeconds) {
    engine::Engine engine;
    engine::LogCapture log;
    engine.createObject("SlowMotion").addComponent<vantrel::SlowMo>();
    // One step lets the component start, so the slowdown is already in force when the time scale
    // is read.
    engine.step(1.0f / 60);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "SlowMo Called"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.1f);
    // 4 scaled seconds are 40 real ones at a tenth.
    while (engine.time().realTime() < 39.9) {
        engine.step(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.1f);
    // The loop above ends just after 39.9 s, while the slowdown must still hold. Twelve steps add
    // 0.2 s and reach about 40.1 s, past its end.
    for (int i = 0; i < 12; ++i) {
        engine.step(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
}

} // namespace
} // namespace killcameratest
