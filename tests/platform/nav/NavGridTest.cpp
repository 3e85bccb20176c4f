/*
 * Checks the navigation grid cut from a scene's colliders: which cells can be walked, at what
 * height, which region they belong to and whether a straight line between two points is clear. The
 * pieces are placed first and cut() is called after them, since the grid is built from the scene
 * as it stands at that moment. No frame is stepped, so bodies and agents stay where they were put.
 */
#include "NavFixture.h"

#include "platform/core/Quat.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavGridBuilder.h"
#include "platform/nav/NavScenery.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>
#include <optional>

using engine::Quat;
using engine::Vec3;
using engine::nav::NavGrid;
using engine::nav::NavGridBuilder;
using engine::nav::NavScenery;

namespace {

// Cells are 0.5 m from the floor's corner at -20, so their centres sit at .25 and .75; agents
// are 0.5 m wide of their centre, 2 m tall and step up to 0.4 m.
class NavGridTest : public navtest::NavTest {
protected:
    // The empty braces leave the builder's settings at their defaults, and the expected values
    // below depend on those.
    NavGrid cut() { return NavGridBuilder::build(NavScenery::solidsOf(engine.activeScene()), {}); }

    // One level with a piece of each kind, well apart.
    void level() {
        floor();
        box("wall", {0, 1.5f, 0.1f}, {4, 3, 0.5f});              // faces at z = -0.15 and 0.35
        box("step", {5, 0.15f, 5}, {2, 0.3f, 2});                // 0.3 m: walked up
        box("crate", {-5, 0.5f, 5}, {2, 1, 2});                  // 1 m: a block
        box("roof", {-8, 3, -8}, {4, 0.5f, 4});                  // 2.75 m over the floor
        // An agent 2 m tall fits under the roof but not under the shelf, so the ground of a shelf
        // cell is the shelf's own top, at 1.75 + 0.25 = 2 m.
        box("shelf", {8, 1.75f, -8}, {4, 0.5f, 4});              // 1.5 m over the floor
        // The ball's radius of 1 m and the agent's 0.5 m block cells up to about 1.5 m from its
        // centre; for the pillar the sum is 0.5 + 0.5 = 1 m.
        engine::GameObject& ball = engine.createObject("ball");
        ball.transform().setPosition({8, 0.5f, 8});
        ball.addComponent<engine::SphereCollider>(1.0f);
        engine::GameObject& pillar = engine.createObject("pillar");
        pillar.transform().setPosition({-8, 1.5f, 8});
        pillar.addComponent<engine::CapsuleCollider>(0.5f, 3.0f);
        // Turned by 45 degrees, the wall fills only part of its bounds, which are about (4 + 0.5)
        // x 0.707 = 3.2 m a side. The probes inside those bounds tell a test against the real
        // shape from one against the bounds.
        engine::GameObject& turned = box("turned", {0, 1.5f, -10}, {4, 3, 0.5f});
        turned.transform().setRotation(Quat::euler(0, 45, 0));
        // 4 m long, leaning 10 degrees: from the floor up to about 0.7 m.
        engine::GameObject& ramp = box("ramp", {0, 0.25f, 10}, {3, 0.2f, 4});
        ramp.transform().setRotation(Quat::euler(-10, 0, 0));
    }
};

// One cell to look up and what it should be. The height is compared only for walkable cells, so
// blocked rows just leave it at 0.
struct Probe {
    const char* what;
    Vec3 at;
    bool walkable;
    float height;
};

} // namespace

TEST_F(NavGridTest, CellsAreGroundOrBlockedAsThePiecesOfTheLevelSay) {
    level();
    const NavGrid grid = cut();
    const float rampSlope = std::tan(10.0f * 3.14159265f / 180.0f);
    // The top face is 0.1 m from the slab's middle measured square to the face, which is 0.1 / cos
    // 10 = 0.1015 m straight up. That puts the top at about 0.352 m over the centre, 0.572 m at
    // 1.25 m up the slope and 0.131 m at 1.25 m down it.
    const float rampMiddle = 0.25f + 0.1f / std::cos(10.0f * 3.14159265f / 180.0f);
    // Many rows come in pairs on either side of a limit. From the wall's face at z = 0.35, the
    // cell at 0.75 is 0.4 m away and blocked by the 0.5 m radius, while the one at 1.25 is 0.9 m
    // away and open.
    const Probe probes[] = {
        {"open floor", {3.25f, 0, 3.25f}, true, 0},
        {"on the wall: too thin to stand on", {0.25f, 0, 0.25f}, false, 0},
        {"0.4 m from the wall's face", {1.25f, 0, 0.75f}, false, 0},
        {"0.9 m from the wall's face", {1.25f, 0, 1.25f}, true, 0},
        {"past the wall's end by more than a radius", {2.75f, 0, 0.25f}, true, 0},
        {"past the wall's end by less than a radius", {2.25f, 0, 0.25f}, false, 0},
        {"on a low step", {5.25f, 0, 5.25f}, true, 0.3f},
        {"beside a low step", {6.25f, 0, 5.25f}, true, 0},
        {"beside a crate", {-3.75f, 0, 5.25f}, false, 0},
        {"on a crate, a radius back from its edge", {-4.75f, 0, 5.25f}, true, 1},
        {"on a crate, nearer its edge than a radius", {-4.25f, 0, 5.25f}, false, 0},
        {"the floor's edge", {-19.75f, 0, 3.25f}, false, 0},
        {"a radius in from the floor's edge", {-19.25f, 0, 3.25f}, true, 0},
        {"under a high roof", {-8.25f, 0, -8.25f}, true, 0},
        {"under a low shelf: its top is the ground", {8.25f, 0, -8.25f}, true, 2.0f},
        {"1.4 m from a ball's centre", {9.25f, 0, 8.25f + 0.25f}, false, 0},
        {"1.8 m from a ball's centre", {9.75f, 0, 8.75f}, true, 0},
        {"0.9 m from a pillar's axis", {-7.25f, 0, 8.25f}, false, 0},
        {"1.25 m from a pillar's axis", {-6.75f, 0, 8.25f}, true, 0},
        {"on the line of a turned wall", {0.75f, 0, -10.75f}, false, 0},
        {"0.46 m from a turned wall's face", {1.25f, 0, -10.25f}, false, 0},
        {"within a turned wall's bounds, 1.5 m off its face", {1.25f, 0, -8.75f}, true, 0},
        {"up a ramp", {0.25f, 0, 11.25f}, true, rampMiddle + 1.25f * rampSlope},
        {"down a ramp", {0.25f, 0, 8.75f}, true, rampMiddle - 1.25f * rampSlope},
    };
    for (const Probe& p : probes) {
        const std::optional<int> cell = grid.cellAt(p.at);
        // A probe that falls outside the grid ends the test here, before the empty optional is
        // read.
        ASSERT_TRUE(cell) << p.what;
        EXPECT_EQ(grid.walkable(*cell), p.walkable) << p.what;
        if (p.walkable) {
            EXPECT_NEAR(grid.height(*cell), p.height, 0.02f) << p.what;
        }
    }
}

TEST_F(NavGridTest, OnlyTheGroundsJoinedCellsShareARegion) {
    level();
    const NavGrid grid = cut();
    // Reads the cell without checking it, so the points passed in must lie within the grid.
    const auto region = [&](Vec3 p) { return grid.region(*grid.cellAt(p)); };
    const int floorRegion = region({3.25f, 0, 3.25f});
    EXPECT_NE(floorRegion, NavGrid::noRegion);
    EXPECT_EQ(region({5.25f, 0, 5.25f}), floorRegion) << "a low step is walked onto";
    EXPECT_EQ(region({0.25f, 0, 11.25f}), floorRegion) << "so is a gentle ramp";
    EXPECT_EQ(region({-8.25f, 0, -8.25f}), floorRegion) << "and the floor under a high roof";
    // Both tops can be walked on, but at 1 m and 2 m they are beyond the 0.4 m step, so their
    // cells do not join the floor's.
    EXPECT_NE(region({-4.75f, 0, 5.25f}), floorRegion) << "the top of a crate is out of reach";
    EXPECT_NE(region({8.25f, 0, -8.25f}), floorRegion) << "so is a shelf";
    EXPECT_EQ(region({1.25f, 0, 0.75f}), NavGrid::noRegion) << "a blocked cell is in none";
}

// Moving things and characters are not scenery: nothing but static, solid colliders shapes the grid.
TEST_F(NavGridTest, TriggersBodiesAgentsAndCharactersAreNotObstacles) {
    floor();
    box("trigger", {-4, 1, 0}, {2, 2, 2}).getComponent<engine::BoxCollider>()->setTrigger(true);
    box("crate on a body", {0, 1, 0}, {2, 2, 2}).addComponent<engine::Rigidbody>();
    engine::GameObject& enemy = box("enemy", {4, 1, 0}, {1, 2, 1});
    enemy.addComponent<engine::nav::NavAgent>();
    engine::GameObject& player = engine.createObject("player");
    player.transform().setPosition({8, 1, 0});
    player.addComponent<engine::CharacterController>();
    box("switched off", {-8, 1, 0}, {2, 2, 2}).setActive(false);
    const NavGrid grid = cut();
    // Each x falls at the place of one of the five pieces. A piece wrongly taken as scenery would
    // either block its cell or raise it, as a 2 m box would to height 2, so both are checked.
    for (float x : {-8.25f, -4.25f, 0.25f, 4.25f, 8.25f}) {
        const int cell = *grid.cellAt({x, 0, 0.25f});
        EXPECT_TRUE(grid.walkable(cell)) << "x " << x;
        EXPECT_NEAR(grid.height(cell), 0.0f, 1e-5f) << "x " << x;
    }
}

TEST_F(NavGridTest, ALevelWithoutCollidersHasNoGround) {
    const NavGrid grid = cut();
    EXPECT_EQ(grid.walkableCount(), 0);
    EXPECT_FALSE(grid.nearestWalkable({0, 0, 0}, 10));
}

TEST_F(NavGridTest, AClearLineNeverSlipsThroughADiagonalGap) {
    floor();
    // Two crates touching corner to corner at (0, 0); widened, they close the gap between them.
    box("a", {-1, 0.5f, -1}, {2, 1, 2});
    box("b", {1, 0.5f, 1}, {2, 1, 2});
    const NavGrid grid = cut();
    // Along x = -z the line meets the crates only at their shared corner, and both its ends are on
    // open floor. Only the agent's width, added around each crate, can close it.
    EXPECT_FALSE(grid.clearLine({-3.1f, 0, 3.1f}, {3.1f, 0, -3.1f})) << "across the touching corners";
    EXPECT_FALSE(grid.clearLine({-3.25f, 0, 0.25f}, {3.25f, 0, 0.25f})) << "through the crates";
    // At z = 3.75 the line passes 1.75 m from the nearer crate's face at z = 2, well over the
    // agent's radius.
    EXPECT_TRUE(grid.clearLine({-3.25f, 0, 3.75f}, {3.25f, 0, 3.75f})) << "beside them";
}
