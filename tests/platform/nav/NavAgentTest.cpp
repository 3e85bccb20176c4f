#include "NavFixture.h"

#include "platform/core/Transform.h"

using engine::Vec3;
using engine::nav::NavAgent;

namespace {

class NavAgentTest : public navtest::NavTest {};

float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

TEST_F(NavAgentTest, WalksAroundAWallToItsDestination) {
    floor();
    // A wall across the straight line, open at both ends.
    box("wall", {0, 1.5f, 0}, {12, 3, 0.5f});
    NavAgent& walker = agent("walker", {0, 0, -6});
    walker.setDestination({0, 0, 6});
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(walker.hasPath());
    EXPECT_GE(walker.corners().size(), 2u) << "the path turns round the wall";
    EXPECT_GT(walker.remainingDistance(), 12.5f) << "longer than the blocked straight line";

    float nearestToWall = 100;
    for (int i = 0; i < 60 * 15; ++i) {
        engine.step(1.0f / 60.0f);
        const Vec3 p = walker.transform().position();
        if (std::abs(p.x) < 6.0f) {
            nearestToWall = std::min(nearestToWall, std::abs(p.z));
        }
    }
    const Vec3 p = walker.transform().position();
    EXPECT_LT(flatDistance(p, {0, 0, 6}), 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f) << "on the floor";
    EXPECT_GE(nearestToWall, 0.25f + 0.5f - 1e-3f) << "never closer to the wall than its radius";
    EXPECT_EQ(walker.velocity(), Vec3::zero()) << "stands at the end";
}
