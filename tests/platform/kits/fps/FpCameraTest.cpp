/*
 * Drives the player's view with look input and events and checks where the eye ends up looking.
 * Yaw turns the player's body and pitch tilts the eye below it, while recoil, head impacts, zoom
 * and third person act on top of that aim. Each test sets an input or sends an event, runs frames
 * so the camera can react, and then reads the camera's angles, the lens or the eye's transform.
 */
#include "FpsFixture.h"

#include <cmath>
#include <numbers>

using engine::Vec3;

namespace {
class FpsView : public fpstest::FpsTest {
protected:
    Vec3 looking() const { return eye.transform().forward(); }
    // Holds the look for the given frames and then clears it, so frames run later show only what
    // smoothing still owes.
    void lookFor(engine::Vec2 look, int frames) {
        input.look = look;
        runFrames(frames);
        input.look = {};
    }
};
} // namespace

TEST_F(FpsView, PitchStopsAtItsLimitsUpAndDown) {
    // A positive look lowers the pitch value, and the lowest pitch looks up. Ten frames of 100 run
    // well into the limit.
    lookFor({0, 100}, 10);
    EXPECT_FLOAT_EQ(camera.pitch(), camera.pitchMin);
    // A forward y above 0.9 means steeper than about 64 degrees.
    EXPECT_GT(looking().y, 0.9f) << "looking up";
    lookFor({0, -100}, 10);
    EXPECT_FLOAT_EQ(camera.pitch(), camera.pitchMax);
    EXPECT_LT(looking().y, -0.9f) << "looking down";
}

TEST_F(FpsView, YawTurnsThePlayersBodyAndSmoothingKeepsTheWholeTurn) {
    camera.lookSmoothing = 0.5f;
    lookFor({1, 0}, 1);
    EXPECT_NEAR(camera.yaw(), 0.5f * camera.sensitivity.x, 1e-4f) << "half of it in the first frame";
    // No input arrives in these frames, so the remaining half has to come from what smoothing held
    // back.
    runFrames(60);
    EXPECT_NEAR(camera.yaw(), camera.sensitivity.x, 1e-3f) << "all of it soon after";
    EXPECT_NEAR(player.transform().eulerAngles().y, camera.sensitivity.x, 1e-2f);
    EXPECT_NEAR(eye.transform().eulerAngles().y, camera.sensitivity.x, 1e-2f) << "the view turns with the body, not again";
    EXPECT_GT(looking().x, 0.0f) << "positive yaw turns right";
}

TEST_F(FpsView, TheViewTurnsByTheYawOnceWhereverItLooksUpOrDown) {
    // The body carries the yaw and the eye only its pitch: the heading seen is the yaw itself,
    // not the yaw applied again by the eye.
    camera.lookSmoothing = 0;
    // Smoothing is off so the full turn lands in one frame.
    for (const float pitch : {0.0f, 30.0f, -45.0f}) {
        SCOPED_TRACE(pitch);
        // Resets the yaw as well, so every case expects the same 4 times the sensitivity.
        camera.setLook(0, pitch);
        lookFor({4, 0}, 1);
        runFrames(1);
        const Vec3 f = looking();
        // Zero along +z and 90 along +x. Pitch shortens x and z by the same factor, so it drops
        // out of the ratio. A yaw applied twice would show here as 8 times the sensitivity.
        const float heading = std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
        EXPECT_NEAR(camera.yaw(), 4 * camera.sensitivity.x, 1e-3f);
        EXPECT_NEAR(heading, camera.yaw(), 1e-2f);
        EXPECT_NEAR(player.transform().eulerAngles().y, camera.yaw(), 1e-2f);
    }
}

TEST_F(FpsView, NoLookWhileInputIsOffPausedOrDisallowed) {
    enum Block { InputDisabled, Paused, GameplayInputOff };
    for (const Block b : {InputDisabled, Paused, GameplayInputOff}) {
        SCOPED_TRACE(b);
        // Sets or lifts just the one block under test, so each must stop the look by itself.
        const auto block = [&](bool on) {
            if (b == InputDisabled) input.setEnabled(!on);
            if (b == Paused) events.paused = on;
            if (b == GameplayInputOff) events.gameplayInputAllowed = !on;
        };
        block(true);
        lookFor({3, 3}, 5);
        EXPECT_FLOAT_EQ(camera.yaw(), 0.0f);
        EXPECT_FLOAT_EQ(camera.pitch(), 0.0f);
        block(false);
    }
    lookFor({3, 0}, 5);
    EXPECT_GT(camera.yaw(), 0.0f) << "and it turns once nothing blocks it";
}

TEST_F(FpsView, ZoomEasesToTheZoomFieldOfViewAndBack) {
    auto& lens = *eye.getComponent<engine::Camera>();
    // One frame first, so the lens holds the camera's normal field of view before the zoom starts.
    runFrames(1);
    EXPECT_FLOAT_EQ(lens.fieldOfView, camera.fieldOfView);
    events.Zoom.tryStart();
    // Two frames are enough to leave the normal value but too few to arrive at the zoomed one.
    runFrames(2);
    EXPECT_LT(lens.fieldOfView, camera.fieldOfView);
    EXPECT_GT(lens.fieldOfView, camera.zoomFieldOfView) << "eased, not snapped";
    run(1.0f);
    EXPECT_NEAR(lens.fieldOfView, camera.zoomFieldOfView, 0.1f);
    events.Zoom.tryStop();
    run(1.0f);
    EXPECT_NEAR(lens.fieldOfView, camera.fieldOfView, 0.1f);
}

TEST_F(FpsView, HeadImpactsRollTheViewToTheirSideAndRecoilKicksItUpThenBothSettle) {
    runFrames(1);
    events.HeadImpact.send(0.2f);
    runFrames(1);
    const float right = camera.roll();
    EXPECT_GT(right, 0.0f);
    // After one frame the roll is still on its way, below the full 0.2 times headImpactRoll.
    EXPECT_LT(right, 0.2f * camera.headImpactRoll);
    // Twice as strong as the first impact, so it outweighs the roll still left from it.
    events.HeadImpact.send(-0.4f);
    runFrames(1);
    EXPECT_LT(camera.roll(), 0.0f) << "the other side";

    camera.addRecoil(3, 0);
    runFrames(1);
    EXPECT_GT(looking().y, 0.01f) << "kicked up";
    // Recoil is kept apart from the pitch, so the view returns to the aim without the player
    // correcting it.
    EXPECT_FLOAT_EQ(camera.pitch(), 0.0f) << "the aim itself is not moved";
    run(1.0f);
    EXPECT_NEAR(looking().y, 0.0f, 1e-3f);
    EXPECT_NEAR(camera.roll(), 0.0f, 1e-2f);
}

TEST_F(FpsView, FiringKicksTheView) {
    auto& gun = weapon("Gun");
    gun.recoilPitch = 2;
    // The weapon has to be selected before the attack, or there is no gun to pass on its recoil.
    events.SetWeapon.tryStart(1);
    events.Attack.tryStart();
    // The kick settles again, so it is read soon after the shot.
    runFrames(2);
    EXPECT_GT(looking().y, 0.01f);
}

TEST_F(FpsView, ThirdPersonToggleMovesTheViewBehindTheHead) {
    // Lets the camera place the eye before its position is taken as the reference.
    runFrames(1);
    const Vec3 head = eye.transform().position();
    events.CameraToggle3rdPerson.send();
    runFrames(1);
    // The player faces +z here, so behind the head means a smaller z.
    EXPECT_NEAR(eye.transform().position().z, head.z - camera.thirdPersonDistance, 1e-3f);
    events.CameraToggle3rdPerson.send();
    runFrames(1);
    EXPECT_NEAR(eye.transform().position().distance(head), 0.0f, 1e-4f);
}
