/*
 * Steps an engine with one enemy and one player and checks how the enemy's motor passes between
 * patrol, cover, fighting and death. Damage to the enemy goes in through its CharacterHealth,
 * while its own hits come out as messages that small behaviours on the player record. Hits are
 * made certain and the fire interval is fixed, so the number of hits can be worked out from the
 * time run. The sight tests build on the same fixture and add a physics world, in which colliders
 * can block the view.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/ai/CharacterHealth.h"
#include "platform/kits/ai/CoverPoint.h"
#include "platform/kits/ai/Motor.h"
#include "platform/kits/ai/WaypointList.h"
#include "platform/kits/ai/Waypoints.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <memory>

#include <gtest/gtest.h>

#include <vector>

using engine::GameObject;
using engine::Vec3;
using engine::ai::Motor;

namespace {

constexpr float motorFrame = 1.0f / 60.0f;

// The player's side of the fight: counts the "Damage" it is sent.
class Target : public engine::Behaviour {
public:
    // Registers the handler under the message name. Damage reaches the player by that name alone,
    // so several behaviours on the player can listen to it, as ShotOrigins does further down.
    static void declareMessages(engine::Messages<Target>& m) { m.on("Damage", &Target::damage); }
    void damage(float amount) {
        taken += amount;
        ++hits;
    }
    float taken = 0;
    int hits = 0;
};

class AiMotor : public testing::Test {
protected:
    // The order of these members matters: objects need the engine, and the component references
    // need their objects.
    engine::Engine engine{11};
    GameObject& player = engine.createObject("Player");
    GameObject& enemy = engine.createObject("Enemy");
    Target& target = player.addComponent<Target>();
    engine::ai::CharacterHealth& health = enemy.addComponent<engine::ai::CharacterHealth>();
    Motor& motor = enemy.addComponent<Motor>();

    void SetUp() override {
        player.setTag("Player");
        player.transform().setPosition({0, 0, -100});  // far away unless a test brings it in
        // A certain hit makes the number of hits equal to the number of shots, so tests can work
        // out both from the fire interval.
        motor.hitChance = 1.0f;
        motor.fireInterval = 0.5f;
        motor.damagePerShot = 4.0f;
    }

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / motorFrame + 0.5f); ++i) {
            engine.step(motorFrame);
        }
    }

    // The points become children of the route in the order given, and the enemy walks them in that
    // order. The list component is added after its points exist.
    void giveRoute(std::initializer_list<Vec3> points) {
        GameObject& route = engine.createObject("Route");
        for (Vec3 p : points) {
            engine.createObject("Point", &route).transform().setPosition(p);
        }
        enemy.addComponent<engine::ai::Waypoints>().list = &route.addComponent<engine::ai::WaypointList>();
    }
};

} // namespace

TEST_F(AiMotor, PatrolsItsWaypointsInTurn) {
    giveRoute({{0, 0, 3}, {3, 0, 3}});
    run(2.0f);  // 1.5 m/s: 3 m to the first point, reached within 0.4 m
    // The first point counts as reached 0.4 m short, after 2.6 m, and the tolerance is that
    // distance plus a little. By 3.5 s the enemy can have walked 5.25 m, enough for those 2.6 m
    // and about as much again towards the second point.
    EXPECT_NEAR(enemy.transform().position().z, 3.0f, 0.45f);
    run(1.5f);
    EXPECT_NEAR(enemy.transform().position().x, 3.0f, 0.45f) << "then on to the second";
    EXPECT_EQ(motor.state(), Motor::State::Patrol);
    EXPECT_EQ(target.hits, 0) << "a player 100 m away is not seen";
}

TEST_F(AiMotor, TurnsOnAPlayerItSeesAndShootsAtItsRate) {
    player.transform().setPosition({10, 0, 10});  // ahead and to the right, in range
    run(1.2f);
    EXPECT_EQ(motor.state(), Motor::State::Engage);
    // Shots at 0, 0.5 and 1.0 s fit into 1.2 s, and three hits of 4 make the 12 damage checked
    // next.
    EXPECT_EQ(target.hits, 3) << "at once, then every 0.5 s";
    EXPECT_FLOAT_EQ(target.taken, 12.0f);
    const Vec3 facing = enemy.transform().forward();
    // For two unit vectors a dot product above 0.99 means they are less than about 8 degrees
    // apart.
    EXPECT_GT(facing.dot(Vec3{1, 0, 1}.normalized()), 0.99f) << "turned to face the player";
}

TEST_F(AiMotor, DoesNotSeeBehindItself) {
    player.transform().setPosition({0, 0, -10});  // right behind
    run(1.0f);
    EXPECT_EQ(target.hits, 0);
    EXPECT_EQ(motor.state(), Motor::State::Patrol);
}

TEST_F(AiMotor, AHitSendsItBehindTheNearestCoverThenItFightsOn) {
    GameObject& crate = engine.createObject("Crate");
    crate.transform().setPosition({4, 0, 0});
    crate.addComponent<engine::ai::CoverPoint>().radius = 1.0f;
    GameObject& farCrate = engine.createObject("FarCrate");
    // Offers a second, more distant cover, so running to the right spot also shows that the
    // nearest one was picked.
    farCrate.transform().setPosition({30, 0, 0});
    farCrate.addComponent<engine::ai::CoverPoint>();
    player.transform().setPosition({0, 0, 20});
    motor.coverSeconds = 1.0f;

    // The hit changes the state inside the call, so it is checked before any frame runs.
    health.Deal(10);
    ASSERT_EQ(motor.state(), Motor::State::TakeCover);
    const int shotsBefore = target.hits;
    // Running takes about 4.6 / 3.5 = 1.3 s and the time in cover is 1 s, so the enemy comes out
    // at about 2.3 s. At 2 s it is still behind the crate, and at 3 s it is fighting again.
    run(2.0f);  // 3.5 m/s over about 4.6 m
    const Vec3 spot = enemy.transform().position();
    // The spot lies on the line from the player through the crate, 1.6 m past its centre: the
    // radius of 1 plus 0.6. That line runs along (4, 0, -20), of length 20.4, so x = 4 + 1.6 * 4 /
    // 20.4 = 4.31 and z = -1.57.
    EXPECT_NEAR(spot.x, 4.0f + 1.6f * (4.0f / Vec3{4, 0, -20}.length()), 0.5f);
    EXPECT_LT(spot.z, 0.0f) << "on the crate's far side from the player";
    EXPECT_EQ(target.hits, shotsBefore) << "no shots while running for cover";
    run(1.0f);
    EXPECT_EQ(motor.state(), Motor::State::Engage) << "back out after its time in cover";
    run(2.0f);
    EXPECT_LT(enemy.transform().position().distance(Vec3::zero()), 0.5f) << "it stepped back to where it stood";
    EXPECT_GT(target.hits, shotsBefore) << "and fights on from there";
}

TEST_F(AiMotor, WithoutCoverAHitTurnsItOnThePlayer) {
    player.transform().setPosition({0, 0, -10});  // behind it: not seen
    // The player stands where the enemy cannot see him, so it is the hit and not sight that makes
    // it engage.
    health.Deal(10);
    EXPECT_EQ(motor.state(), Motor::State::Engage);
    run(1.0f);
    EXPECT_GT(target.hits, 0);
}

TEST_F(AiMotor, DeathStopsEverything) {
    giveRoute({{0, 0, 10}});
    player.transform().setPosition({5, 0, 10});
    // Both a route and a visible player are in place, so a living enemy would have something to
    // walk to and something to shoot at. It must do neither, and the position is compared exactly.
    health.Deal(100);
    EXPECT_TRUE(motor.isDead());
    const Vec3 where = enemy.transform().position();
    const int shots = target.hits;
    run(2.0f);
    EXPECT_EQ(enemy.transform().position(), where);
    EXPECT_EQ(target.hits, shots);
    EXPECT_NEAR(enemy.transform().up().y, 0.0f, 1e-4f) << "the body lies down";
}

// The enemy and the player in a physics world: a wall between them blocks its sight and its shots.
class AiMotorSight : public AiMotor {
protected:
    // Belongs to the derived fixture, so it is built after the engine it refers to and destroyed
    // before it.
    std::unique_ptr<engine::PhysicsWorld> world = std::make_unique<engine::PhysicsWorld>(engine);

    void SetUp() override {
        // Must run before the player is placed below, since the base setup puts him 100 m away.
        AiMotor::SetUp();
        // Their own shapes are in the way of their own rays; neither may count as cover.
        enemy.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        player.addComponent<engine::CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        player.transform().setPosition({0, 0, 12});  // straight ahead, in range
    }

    GameObject& wall(Vec3 at) {
        GameObject& w = engine.createObject("Wall");
        w.transform().setPosition(at);
        // The box is 4 m high and its centre is raised by 2, so it stands on the ground. It is 6 m
        // wide, enough to cover the straight line between the two.
        w.addComponent<engine::BoxCollider>(Vec3{6, 4, 0.5f}, Vec3{0, 2, 0});
        return w;
    }
};

TEST_F(AiMotorSight, AWallBetweenThemHidesThePlayer) {
    wall({0, 0, 6});
    run(3.0f);
    EXPECT_EQ(target.hits, 0) << "it never saw him, so it never hurt him";
    EXPECT_EQ(motor.state(), Motor::State::Patrol);
}

TEST_F(AiMotorSight, ALowCrateDoesNotHideAStandingPlayer) {
    GameObject& crate = engine.createObject("Crate");
    crate.transform().setPosition({0, 0, 6});
    // The crate stands halfway along the line of sight but its top is only 1 m up. The hit count
    // must be the same as on open ground: shots at 0, 0.5 and 1 s.
    crate.addComponent<engine::BoxCollider>(Vec3{2, 1, 1}, Vec3{0, 0.5f, 0});
    run(1.2f);
    EXPECT_EQ(target.hits, 3) << "eye to chest passes over the crate";
}

TEST_F(AiMotorSight, AnEngagedEnemyHoldsFireWhenThePlayerDucksBehindAWallAndGivesUpLater) {
    run(0.1f);
    ASSERT_EQ(motor.state(), Motor::State::Engage);
    const int before = target.hits;
    wall({0, 0, 6});
    // Stops 0.2 s before the enemy's patience runs out; the 0.4 s run afterwards ends 0.2 s past
    // it.
    run(motor.loseSightSeconds - 0.2f);
    EXPECT_EQ(target.hits, before) << "no shots through the wall";
    EXPECT_EQ(motor.state(), Motor::State::Engage) << "it waits for him a while";
    run(0.4f);
    EXPECT_EQ(motor.state(), Motor::State::Patrol) << "then it gives up";
}

TEST_F(AiMotorSight, AHitFromBehindAWallTurnsItButItCannotShoot) {
    wall({0, 0, 6});
    health.Deal(10);
    ASSERT_EQ(motor.state(), Motor::State::Engage);
    run(1.0f);
    EXPECT_EQ(target.hits, 0);
    // No hits could also mean shots that struck the wall. The motor's own count shows that it did
    // not fire at all.
    EXPECT_EQ(motor.shotsFired(), 0);
}

namespace {
// Where the shots that land come from, as the player's HUD hears it.
class ShotOrigins : public engine::Behaviour {
public:
    static void declareMessages(engine::Messages<ShotOrigins>& m) {
        m.on(Motor::damageFromMessage, &ShotOrigins::from);
        m.on("Damage", &ShotOrigins::damage);
    }
    void from(Vec3 origin) { origins.push_back(origin); }
    // Notes whether exactly one more origin than damage has come in so far. For the first shot
    // that is 1 == 0 + 1, true; had the damage come first it would be 0 == 0 + 1, false.
    void damage(float) { damagedAfterOrigin.push_back(origins.size() == damagedAfterOrigin.size() + 1); }
    std::vector<Vec3> origins;
    std::vector<bool> damagedAfterOrigin;
};
} // namespace

TEST_F(AiMotor, AShotThatLandsSaysWhereItCameFromFirst) {
    auto& heard = player.addComponent<ShotOrigins>();
    enemy.transform().setPosition({2, 0, 1});
    player.transform().setPosition({2, 0, 9});
    // Time for two shots, at 0 and 0.5 s. The enemy has no route and stands still, so the origin
    // must equal the place it was put.
    run(0.6f);
    ASSERT_EQ(heard.origins.size(), 2u);
    EXPECT_EQ(heard.origins[0], (Vec3{2, 0, 1}));
    EXPECT_EQ(heard.damagedAfterOrigin, (std::vector<bool>{true, true}));

    // The enemy goes on firing, but with no chance to hit; an origin is sent for hits only, so the
    // count must stay at two.
    motor.hitChance = 0.0f;
    run(1.0f);
    EXPECT_EQ(heard.origins.size(), 2u) << "a miss says nothing";
}
