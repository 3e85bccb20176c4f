/*
 * Drives FpController through the player's event handler and checks how it moves the capsule when
 * walking, running, jumping and crouching. The tests first call land() to let the capsule settle
 * on the floor, then set movementInput or start an event and step the engine. Outcomes are read
 * from the player's position, the capsule's size and the events' state. Later steps in a test
 * build on the position and events left by earlier ones, so their order matters.
 */
#include "FpsFixture.h"

#include "platform/kits/fps/FpController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"

using engine::GameObject;
using engine::Vec3;
using engine::fps::FpController;

namespace {
class FpsMovement : public fpstest::FpsTest {
protected:
    FpsMovement() {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. The capsule is 2 high
        // about the player's origin, so from y = 1.5 its feet start 0.5 above the floor.
        GameObject& floor = engine.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(Vec3{200, 1, 200});
        player.transform().setPosition({0, 1.5f, 0});
    }

    engine::CharacterController& capsule = player.addComponent<engine::CharacterController>(2.0f, 0.5f);
    FpController& walker = player.addComponent<FpController>();

    Vec3 at() const { return player.transform().position(); }
    // Falls onto the floor and settles there.
    void land() {
        run(1.0f);
        ASSERT_TRUE(walker.grounded());
    }
};
} // namespace

TEST_F(FpsMovement, FallsOntoTheFloorAndWalksAndRunsTheWayThePlayerFaces) {
    land();
    EXPECT_NEAR(at().y, 1.0f + capsule.skinWidth(), capsule.skinWidth()) << "standing on the floor";

    camera.setLook(90, 0);  // facing +x
    events.movementInput = {0, 1};
    run(1.0f);
    EXPECT_NEAR(at().x, walker.walkSpeed, 0.1f);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    EXPECT_TRUE(walker.grounded());
    EXPECT_NEAR(at().y, 1.0f + capsule.skinWidth(), capsule.skinWidth()) << "walking keeps it on the floor";

    ASSERT_TRUE(events.Run.tryStart());
    // The walk has already carried the player along x, so the run is measured from here.
    const float before = at().x;
    run(1.0f);
    EXPECT_NEAR(at().x - before, walker.runSpeed, 0.1f);

    events.movementInput = {-1, 0};
    const Vec3 side = at();
    run(0.5f);
    EXPECT_NEAR(at().z - side.z, 0.5f * walker.runSpeed, 0.1f) << "left of +x is +z";
}

TEST_F(FpsMovement, NoInputMovesADeadPlayerOrOneWithoutGameplayInput) {
    land();
    events.movementInput = {0, 1};
    events.gameplayInputAllowed = false;
    run(0.5f);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    // Input is allowed again so that death alone can hold the player in the second half.
    events.gameplayInputAllowed = true;
    events.Dead.tryStart();
    run(0.5f);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
}

TEST_F(FpsMovement, JumpsFromTheGroundOnlyAndLandsAgain) {
    land();
    ASSERT_TRUE(events.Jump.tryStart());
    run(0.3f);
    EXPECT_GT(at().y, 2.0f);
    EXPECT_FALSE(walker.grounded());
    // Stopped first, so that a jump still active cannot be the reason for the refusal.
    events.Jump.tryStop();
    EXPECT_FALSE(events.Jump.tryStart()) << "no jump from the air";

    float landing = 0;
    auto& listener = engine.createObject("Listener").addComponent<engine::Behaviour>();
    // Connected after take-off, so the landing inside land() is not recorded.
    events.FallImpact.connect(listener, [&](float speed) { landing = speed; });
    run(1.5f);
    EXPECT_TRUE(walker.grounded());
    EXPECT_NEAR(landing, walker.jumpSpeed, 0.5f) << "it comes down about as fast as it went up";
    EXPECT_TRUE(events.Jump.tryStart()) << "back on the ground";
}

TEST_F(FpsMovement, CrouchesAboutTheFeetAndStandsOnlyWithHeadroom) {
    land();
    ASSERT_TRUE(events.Run.tryStart());
    ASSERT_TRUE(events.Crouch.tryStart());
    EXPECT_FALSE(events.Run.active()) << "crouching stops running";
    EXPECT_FALSE(events.Run.tryStart());
    EXPECT_FLOAT_EQ(capsule.height(), walker.crouchHeight);
    run(0.5f);
    // The capsule's bottom stays put only if the centre drops by half the lost height: going from
    // 2 to 1 high, say, would move the centre from 0 to -0.5 and leave the feet at y - 1.
    const float feet = at().y + capsule.center().y - capsule.height() / 2;
    EXPECT_NEAR(feet, capsule.skinWidth(), capsule.skinWidth()) << "the feet stay on the floor";

    GameObject& ceiling = engine.createObject("Ceiling");
    ceiling.transform().setPosition({0, 2.1f, 0});  // its underside at 1.6, below a standing head
    ceiling.addComponent<engine::BoxCollider>(Vec3{4, 1, 4});
    EXPECT_FALSE(events.Crouch.tryStop());
    engine.destroy(ceiling);
    // A frame passes after the destroy, so the second request to stand is made with the ceiling
    // gone.
    runFrames(1);
    ASSERT_TRUE(events.Crouch.tryStop());
    EXPECT_FLOAT_EQ(capsule.height(), 2.0f);
    EXPECT_EQ(capsule.center(), Vec3::zero());
}
