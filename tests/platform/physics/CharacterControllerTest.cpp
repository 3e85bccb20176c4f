/*
 * Checks how a character controller stands, slides, climbs, is pushed out of overlaps and meets
 * simulated bodies. The tests call move() with a displacement in metres, then read its flags,
 * isGrounded() and the transform. move() takes effect at once, without a frame; the engine is
 * stepped only where time matters, as for velocity or for bodies in motion. A character at rest
 * has its centre at 1 m, half its height, plus the skin width.
 */
#include "PhysicsFixture.h"

#include "platform/core/LogCapture.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

using engine::BoxCollider;
using engine::CharacterController;
using engine::GameObject;
using engine::Vec3;

namespace {
class CharacterControllerTest : public physicstest::PhysicsTest {
protected:
    // A 2 m tall, 0.5 m radius capsule centred on the object.
    CharacterController& player(Vec3 at) {
        GameObject& o = engine.createObject("player");
        o.transform().setPosition(at);
        return o.addComponent<CharacterController>(2.0f, 0.5f);
    }
};
} // namespace

TEST_F(CharacterControllerTest, StandsGroundedOnTheFloor) {
    floor();
    CharacterController& cc = player({0, 3, 0});
    // The feet start at 3 - 1 = 2 m, so this move leaves them 1.5 m up. The next asks for 5 m and
    // is cut short by the floor.
    cc.move({0, -0.5f, 0});
    EXPECT_FALSE(cc.isGrounded()) << "still in the air";
    const unsigned flags = cc.move({0, -5, 0});
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_EQ(flags, CharacterController::Below);
    EXPECT_NEAR(cc.transform().position().y, 1.0f + cc.skinWidth(), 2e-3f) << "a skin's width above the floor";

    // Has no downward part, so the character must count as grounded without being driven into the
    // floor.
    cc.move({0.3f, 0, 0});
    EXPECT_TRUE(cc.isGrounded()) << "walking level ground keeps it on the floor";
    EXPECT_NEAR(cc.transform().position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(cc.transform().position().y, 1.0f + cc.skinWidth(), 2e-3f);
    cc.move({0, 0.5f, 0});
    EXPECT_FALSE(cc.isGrounded()) << "jumping leaves the floor";
}

TEST_F(CharacterControllerTest, SlidesAlongAWallInsteadOfPassingThrough) {
    floor();
    box("wall", {3, 2, 0}, {2, 4, 40});  // its face at x = 2
    CharacterController& cc = player({0, 1.02f, 0});
    const unsigned flags = cc.move({4, 0, 4});
    const Vec3 p = cc.transform().position();
    // The axis stops one radius short of the face, at 2 - 0.5 = 1.5, and a skin width before that.
    // Only the motion into the wall is lost, so z still gets its full 4 m.
    EXPECT_NEAR(p.x, 1.5f - cc.skinWidth(), 2e-3f) << "stopped a skin's width from the wall";
    EXPECT_NEAR(p.z, 4.0f, 2e-3f) << "kept the motion along the wall";
    EXPECT_TRUE(flags & CharacterController::Sides);

    // Asks for 10 m more into the wall in small moves, each with a little downward motion that
    // keeps the character on the floor.
    for (int i = 0; i < 20; ++i) {
        cc.move({0.5f, -0.1f, 0});
    }
    EXPECT_LT(cc.transform().position().x, 1.5f) << "pushing on does not tunnel";
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(CharacterControllerTest, WalksUpAGentleRampButNotASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20, true}, Case{70, false}}) {
        SCOPED_TRACE(c.degrees);
        // Each case gets its own engine and world, so the first ramp is not in the way of the
        // second.
        engine::Engine e;
        engine::PhysicsWorld w(e);
        GameObject& ramp = e.createObject("ramp");
        ramp.transform().setPosition({3, 0, 0});
        ramp.transform().setEulerAngles({0, 0, c.degrees});  // rises toward +x, crossing the ground near x = 3
        ramp.addComponent<BoxCollider>(Vec3{10, 0.2f, 10});
        GameObject& o = e.createObject("player");
        o.transform().setPosition({-6, 1.5f, 0});
        auto& cc = o.addComponent<CharacterController>(2.0f, 0.5f);
        GameObject& ground = e.createObject("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>(Vec3{40, 1, 40});
        // The moves ask for 15 m along x in all, enough to reach the ramp and go up it.
        for (int i = 0; i < 300; ++i) {
            cc.move({0.05f, -0.05f, 0});
        }
        // On the ground the centre stays near y = 1, so a height above 2 can only come from
        // climbing the ramp.
        EXPECT_EQ(o.transform().position().y > 2.0f, c.climbs) << o.transform().position();
    }
}

TEST_F(CharacterControllerTest, VelocityIsTheFramesMotionOverItsDuration) {
    floor();
    CharacterController& cc = player({0, 1.02f, 0});
    // Gives the frame its duration. The two moves after it add up, (0.06 + 0.04) / 0.02 = 5 m/s,
    // and after the next step the sum starts again with 0.02 / 0.02 = 1 m/s along z.
    engine.step(0.02f);
    cc.move({0.06f, 0, 0});
    cc.move({0.04f, 0, 0});
    EXPECT_NEAR(cc.velocity().x, 5.0f, 1e-3f);
    engine.step(0.02f);
    cc.move({0, 0, 0.02f});
    EXPECT_NEAR(cc.velocity().x, 0.0f, 1e-5f) << "a new frame starts over";
    EXPECT_NEAR(cc.velocity().z, 1.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatItWasPlacedInside) {
    floor();
    CharacterController& cc = player({0, 0.5f, 0});  // half sunk into the floor
    // A move of zero still resolves overlaps: the feet start at y = -0.5 and have to come up to
    // the floor.
    cc.move(Vec3::zero());
    EXPECT_GE(cc.transform().position().y, 1.0f - 1e-3f);
}

TEST_F(CharacterControllerTest, IgnoresItsOwnHitboxesWhenTold) {
    floor();
    CharacterController& cc = player({0, 1.02f, 0});
    GameObject& hitbox = engine.createObject("hitbox", &cc.gameObject());
    auto& box = hitbox.addComponent<BoxCollider>(Vec3{1.2f, 2.2f, 1.2f});
    // The hitbox is wider and taller than the capsule and shares its centre, so the capsule is
    // inside it from the start. The pair has to be ignored for the ten moves of 0.1 m to add up to
    // 1 m.
    world.ignoreCollision(cc, box);
    for (int i = 0; i < 10; ++i) {
        cc.move({0.1f, -0.01f, 0});
        engine.step(0.02f);
    }
    EXPECT_NEAR(cc.transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(cc.transform().position().y, 1.0f + cc.skinWidth(), 2e-3f);
    EXPECT_NEAR(hitbox.transform().position().x, 1.0f, 1e-3f) << "the hitbox came along";
}

TEST_F(CharacterControllerTest, DynamicBodiesBumpIntoItAndItStopsAtThem) {
    floor();
    CharacterController& cc = player({0, 1.02f, 0});
    GameObject& crate = box("crate", {3, 0.5f, 0});
    crate.addComponent<engine::Rigidbody>().setVelocity({-8, 0, 0});
    const Vec3 start = cc.transform().position();
    run(1.0f);
    EXPECT_EQ(cc.transform().position(), start) << "nothing moves a controller but move()";
    const float crateX = crate.transform().position().x;
    // At contact the centres are 1 m apart, 0.5 m of capsule radius and 0.5 m of crate. The 0.05 m
    // allows for a slight overlap in the simulation.
    EXPECT_GT(crateX, 1.0f - 0.05f) << "the crate stopped at the capsule";

    cc.move({5, 0, 0});
    EXPECT_LT(cc.transform().position().x, crateX - 1.0f + 1e-3f) << "and the capsule stops at the crate";
}

TEST_F(CharacterControllerTest, MovingOutsideAWorldIsReportedOnce) {
    engine::LogCapture capture;
    CharacterController& cc = player({0, 1, 0});
    // Switching the object off takes it out of the physics world. Both moves then leave the
    // position alone, and the second adds no further warning.
    cc.gameObject().setActive(false);
    cc.move({1, 0, 0});
    cc.move({1, 0, 0});
    EXPECT_EQ(capture.count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(cc.transform().position(), (Vec3{0, 1, 0}));
}
