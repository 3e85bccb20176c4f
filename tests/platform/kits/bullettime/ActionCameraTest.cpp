/*
 * Checks the bullet-time camera: its slow motion, its action shots and the way it places itself.
 * Slow motion scales the engine's clock and the physics step together, while an action shot swaps
 * the normal camera for this one and puts cameras and state back when it ends. Both last for real
 * seconds and keep separate schedules, so one can end while the other goes on. The tests write to
 * the camera's state directly, step frames, and read the clock, the cameras and the state
 * afterwards.
 */
#include "BulletTimeFixture.h"

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace bullettimetest {

using engine::GameObject;
using engine::Vec3;
using namespace engine::bullettime;
using Apply = SlowMotion::Apply;
using Placement = ActionCamera::Placement;

namespace {
class ActionCameraTest : public BulletTimeTest {
protected:
    // The two references below point into the rig and the engine, so the rig must be declared
    // before them.
    Rig rig = cameraRig();
    ActionCamera& cam = *rig.action;
    engine::Time& clock = engine.time();

    void SetUp() override { frames(1); }

    void expectScale(float scale) {
        EXPECT_NEAR(clock.timeScale(), scale, 1e-6f);
        // The normal physics step of 0.02 shrinks with the scale but not below 0.0001. A scale of
        // 0.015 gives 0.0003; the floor takes over below a scale of 0.005.
        EXPECT_NEAR(clock.fixedDeltaTime(), std::max(0.02f * scale, 0.0001f), 1e-7f) << "physics step scaled along";
    }
};
constexpr float frame60 = 1.0f / 60.0f;
} // namespace

TEST_F(ActionCameraTest, EasedSlowMotionHalvesTheDistanceToItsTargetEveryFrame) {
    cam.startSlowMotion(0.015f, 5, Apply::Eased);
    // An eased start leaves the scale alone until a frame runs.
    expectScale(1);
    float expected = 1;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        frames(1, frame60);
        // Half of what remains is covered per frame: 1, then 0.5075, then 0.26125. After ten
        // frames the gap of 0.985 has shrunk by 2 to the power of 10, which is the 1024 checked
        // after the loop.
        expected = expected + (0.015f - expected) * 0.5f;
        expectScale(expected);
    }
    EXPECT_NEAR(clock.timeScale() - 0.015f, 0.985f / 1024.0f, 1e-6f);
}

TEST_F(ActionCameraTest, SlowMotionAppliedAtOnceSetsTheScaleNow) {
    cam.startSlowMotion(0.1f, 1.6f, Apply::AtOnce);
    expectScale(0.1f);
    frames(1, frame60);
    expectScale(0.1f);
}

TEST_F(ActionCameraTest, NormalTimeReturnsAfterTheDurationInRealTimeThenTheScaleIsLeftAlone) {
    const double scaledBefore = clock.time();
    cam.startSlowMotion(0.015f, 3, Apply::AtOnce);
    // Stops two frames short of the 3 s, so that rounding in the summed frame times cannot end the
    // slow motion early.
    seconds(3.0f - 2 * frame60, frame60);
    expectScale(0.015f);
    EXPECT_TRUE(cam.slowMotion().running());
    EXPECT_LT(clock.time() - scaledBefore, 0.05) << "3 real seconds are only 0.045 scaled ones";

    frames(2, frame60);  // the duration is over: the target becomes 1
    // Two frames have run but just one of them eased, so one halving is expected: 1 - 0.985 / 2 =
    // 0.5075.
    EXPECT_NEAR(clock.timeScale(), 1 - 0.985f / 2, 1e-5f) << "eased back the same way";
    // Thirteen halvings in all leave a gap of about 0.00012, far more than the tolerance of
    // 0.000001. The scale must therefore be set to 1 once it is close, and not merely approach it.
    frames(12, frame60);
    expectScale(1);
    EXPECT_FALSE(cam.slowMotion().active());

    clock.setTimeScale(0.3f);  // someone else's slow motion
    // A finished slow motion must stop writing the scale, or it would overwrite this value within
    // these frames.
    frames(5, frame60);
    EXPECT_FLOAT_EQ(clock.timeScale(), 0.3f);
}

TEST_F(ActionCameraTest, AnActionShotSwitchesCamerasAndItsEndResetsTheListedState) {
    GameObject& target = engine.createObject("target");
    GameObject& bullet = engine.createObject("bullet");
    const Vec3 placed{1, 2, 3};
    cam.placeCamera(placed, Placement::AtOnce);
    CameraState& s = cam.state();
    // These fields are given values other than their resting ones, so the checks at the end can
    // tell a real reset from a field that was never touched.
    s.lookAtObject = &bullet;
    s.followObject = &bullet;
    s.follow = true;
    s.detected = true;
    s.targetHit = true;
    s.lookAtRoot = &target;
    s.hitPosition = {0, 0, 9};
    s.lengthMultiplier = 0.2f;
    s.cameraOffset = {1, 0, 0};
    s.lookAtOffset = {0, 1, 0};
    s.fieldOfViewTarget = 30;

    cam.startActionShot(2, true);
    EXPECT_TRUE(s.inAction);
    EXPECT_TRUE(cam.camera()->enabled());
    EXPECT_FALSE(rig.normal->enabled());
    seconds(1.0f, frame60);
    EXPECT_LT(cam.camera()->fieldOfView, 60.0f) << "eases toward its target";
    EXPECT_GT(cam.camera()->fieldOfView, 30.0f);

    cam.startActionShot(2, true);  // a new shot during the action restarts its clock
    // This is 2.9 s after the first start and 1.9 s after the second. The camera is still on duty
    // only because the second start replaced the first one's 2 s limit.
    seconds(1.9f, frame60);
    EXPECT_TRUE(cam.onDuty());
    seconds(0.1f, frame60);

    EXPECT_FALSE(cam.onDuty());
    EXPECT_FALSE(cam.actionShotRunning());
    EXPECT_FALSE(s.follow);
    EXPECT_FALSE(s.inAction);
    EXPECT_FALSE(s.detected);
    EXPECT_FALSE(s.targetHit);
    EXPECT_FALSE(s.lookAtObject);
    EXPECT_FALSE(s.lookAtRoot);
    EXPECT_FALSE(s.followObject);
    EXPECT_FLOAT_EQ(s.lengthMultiplier, 1);
    EXPECT_EQ(s.cameraOffset, Vec3::zero());
    EXPECT_EQ(s.lookAtOffset, Vec3::zero());
    EXPECT_FLOAT_EQ(s.fieldOfViewTarget, 60);
    EXPECT_FLOAT_EQ(cam.camera()->fieldOfView, 60) << "the saved field of view";
    EXPECT_TRUE(rig.normal->enabled());
    EXPECT_FALSE(cam.camera()->enabled());
}

TEST_F(ActionCameraTest, TheActionEndsOnRealTimeWhileTimeIsAlmostStopped) {
    cam.startSlowMotion(0.01f, 10, Apply::AtOnce);
    cam.startActionShot(3, false);
    // At a scale of 0.01 these 3 real seconds are just 0.03 scaled ones, so a shot timed on scaled
    // time would still be running.
    seconds(3.0f, frame60);
    EXPECT_FALSE(cam.onDuty());
    EXPECT_TRUE(cam.slowMotion().running()) << "the slow motion keeps its own schedule";
}

TEST_F(ActionCameraTest, PlacesAtOnceOrTravelsThereAndFollowsTheBulletInItsOwnAxes) {
    cam.placeCamera({0, 0, 10}, Placement::AtOnce);
    expectNear(cam.transform().position(), {0, 0, 10});

    cam.placeCamera({0, 0, 0}, Placement::Blended);
    // One frame of a blended move must land strictly between start and goal; the 3 s that follow
    // are enough to arrive.
    frames(1, frame60);
    const float once = cam.transform().position().z;
    EXPECT_GT(once, 0.0f);
    EXPECT_LT(once, 10.0f);
    seconds(3, frame60);
    expectNear(cam.transform().position(), {0, 0, 0}, 1e-3f);

    // Following a bullet flying along +x: behind it is -x, its right is -z.
    GameObject& bullet = engine.createObject("bullet");
    bullet.transform().setPositionAndRotation({20, 1, 0}, engine::Quat::lookRotation(Vec3::right()));
    CameraState& s = cam.state();
    s.followObject = &bullet;
    s.lookAtObject = &bullet;
    s.follow = true;
    // The distance behind the bullet is followDistance times this multiplier: 4 * 0.5 = 2, so x =
    // 20 - 2 = 18. The offset of 1 to the bullet's right makes z = -1. From there the bullet lies
    // along (2, 0, 1), the direction checked last.
    s.lengthMultiplier = 0.5f;
    s.cameraOffset = {1, 0, 0};
    cam.followDistance = 4;
    // Placed at once where it already stands, after the blended travel above; the full follow
    // position is then expected after a single frame.
    cam.placeCamera(cam.transform().position(), Placement::AtOnce);
    frames(1, frame60);
    expectNear(cam.transform().position(), {20 - 2, 1, -1});
    // Aimed at the bullet.
    expectNear(cam.transform().forward(), Vec3{2, 0, 1}.normalized());
}

TEST_F(ActionCameraTest, CollisionAvoidanceKeepsTheCameraInFrontOfWhatIsInTheWay) {
    GameObject& target = box("target", {0, 0, 0});
    box("wall", {0, 0, -5}, {4, 4, 1});  // front face at z = -4.5
    cam.state().lookAtObject = &target;
    cam.collisionMargin = 0.5f;

    // The second argument switches collision avoidance. Without it the camera stays at z = -10,
    // behind the wall. With it, in the shot started further down, it comes forward to the wall's
    // front face at -4.5 plus the margin of 0.5, which is -4.
    cam.startActionShot(5, false);
    cam.placeCamera({0, 0, -10}, Placement::AtOnce);
    frames(1, frame60);
    expectNear(cam.transform().position(), {0, 0, -10});

    cam.startActionShot(5, true);
    frames(1, frame60);
    // The margin in front of the wall; the target it aims from is not in the way.
    expectNear(cam.transform().position(), {0, 0, -4.0f});
}

TEST_F(ActionCameraTest, ACameraSwitchedOffMidActionGivesBackTimeAndCameras) {
    cam.startSlowMotion(0.02f, 3, Apply::AtOnce);
    cam.startActionShot(3, true);
    frames(2, frame60);
    // Switching the object off must undo both effects inside the call, as no frame runs before the
    // checks. Otherwise the game would stay slowed with its normal camera off.
    cam.gameObject().setActive(false);
    expectScale(1);
    EXPECT_TRUE(rig.normal->enabled());
    EXPECT_EQ(ActionCamera::find(engine), nullptr);
}

TEST_F(ActionCameraTest, WithoutNormalCamerasWiredItSwitchesOffEveryOtherCameraOfTheScene) {
    cam.normalCameras.clear();
    GameObject& second = engine.createObject("second camera");
    auto& other = second.addComponent<engine::Camera>();
    auto& off = engine.createObject("spare camera").addComponent<engine::Camera>();
    // Already off before the shot, so it must not be among the cameras switched back on at the
    // end.
    off.setEnabled(false);

    cam.startActionShot(1, false);
    EXPECT_FALSE(rig.normal->enabled());
    EXPECT_FALSE(other.enabled());
    seconds(1, frame60);
    EXPECT_TRUE(rig.normal->enabled());
    EXPECT_TRUE(other.enabled());
    EXPECT_FALSE(off.enabled()) << "only what it switched off comes back on";
}

} // namespace bullettimetest
