/*
 * Tests how a spawner fills its rectangle with copies of a walker: when it starts, how fast it
 * goes, where the copies land and how losses are made up. The fixture places one spawner, a player
 * and a switched-off walker to copy, and the tests move the player or change the spawner's fields
 * before stepping time in fixed frames. Two counts matter and can differ: the list of what was
 * spawned, and the number the spawner reports as present.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "sniper/DamageManager.h"
#include "sniper/Enemy.h"
#include "sniper/EnemySpawner.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel {
namespace {

using engine::GameObject;

class AreaSpawner : public ::testing::Test {
protected:
    static constexpr float frame = 0.05f;
    // Declared before the references below, whose initialisers create objects in it; members are
    // initialised in the order they are declared.
    engine::Engine engine;
    GameObject& player = makePlayer();
    GameObject& walker = makeWalker();
    EnemySpawner& spawner = makeSpawner();

    GameObject& makePlayer() {
        GameObject& p = engine.createObject("Player");
        p.setTag("Player");
        return p;
    }
    GameObject& makeWalker() {
        GameObject& w = engine.createObject("Walker");
        // The original stays switched off, as it serves as the pattern for the copies.
        w.setActive(false);
        w.addComponent<Enemy>();
        w.addComponent<DamageManager>();
        return w;
    }
    EnemySpawner& makeSpawner() {
        GameObject& s = engine.createObject("Spawner");
        s.transform().setPosition({100, 0, 100});
        // The scale is the size of the spawn area: 40 by 20 around (100, 100) gives offsets of up
        // to 20 in x and 10 in z.
        s.transform().setLocalScale({40, 1, 20});
        auto& made = s.addComponent<EnemySpawner>();
        made.Objectman = {&walker};
        return made;
    }
    void runFor(double seconds) {
        const double until = engine.time().time() + seconds;
        // Stopping half a frame early absorbs rounding in the summed time, which could otherwise
        // add one step too many.
        while (engine.time().time() < until - frame / 2) {
            engine.step(frame);
        }
    }
    int alive() const { return spawner.objectsNumber(); }
};

TEST_F(AreaSpawner, NothingSpawnsWhileThePlayerIsFortyOrMoreAway) {
    // Exactly 40 from the spawner along x, so the limit itself already counts as too far.
    player.transform().setPosition({140, 0, 100});
    runFor(20);
    EXPECT_TRUE(spawner.spawned().empty());
    EXPECT_FALSE(spawner.OnActive);
}

TEST_F(AreaSpawner, ANearPlayerGetsOneWalkerEveryThreeSecondsInsideTheRectangleUpToTen) {
    player.transform().setPosition({130, 0, 100});
    double last = engine.time().time();
    for (std::size_t n = 1; n <= 10; ++n) {
        while (spawner.spawned().size() < n) {
            engine.step(frame);
        }
        const double gap = engine.time().time() - last;
        last = engine.time().time();
        EXPECT_GT(gap, 3);
        // Time is checked once a frame, so a spawn can come up to one frame late; the tiny extra
        // allows for rounding.
        EXPECT_LE(gap, 3 + frame + 1e-6);
    }
    runFor(30);
    EXPECT_EQ(spawner.spawned().size(), 10u) << "ten at once at most";
    EXPECT_TRUE(spawner.OnActive);
}

TEST_F(AreaSpawner, SpawnPointsCoverTheOffsetsOfHalfTheScale) {
    player.transform().setPosition({130, 0, 100});
    // A high limit and no waiting time give enough copies to expect every whole offset to turn up.
    spawner.MaxObject = 1000;
    spawner.TimeSpawn = 0;
    walker.getComponent<Enemy>()->setEnabled(false);  // copies stay where they were put
    runFor(60);
    std::set<int> xs;
    std::set<int> zs;
    for (const auto& w : spawner.spawned()) {
        const engine::Vec3 p = w->transform().position();
        // The cast drops the fraction, which rounds down here since the positions are positive.
        // The offsets run from -20 to 19, 40 values in all, so the upper edge is left out.
        xs.insert(static_cast<int>(p.x) - 100);
        zs.insert(static_cast<int>(p.z) - 100);
        EXPECT_EQ(p.y, 0);
    }
    EXPECT_EQ(*xs.begin(), -20);
    EXPECT_EQ(*xs.rbegin(), 19);
    EXPECT_EQ(xs.size(), 40u);
    EXPECT_EQ(*zs.begin(), -10);
    EXPECT_EQ(*zs.rbegin(), 9);
    EXPECT_EQ(zs.size(), 20u);
}

TEST_F(AreaSpawner, ADestroyedWalkerIsReplacedAtTheSamePace) {
    player.transform().setPosition({130, 0, 100});
    runFor(33);
    ASSERT_EQ(alive(), 10);
    // The area is full, so this lets more than three seconds go by without a spawn.
    runFor(10);
    engine.destroy(*spawner.spawned()[3]);
    engine.step(frame);
    engine.step(frame);
    EXPECT_EQ(alive(), 9);
    // Ten walkers plus one replacement: the destroyed one still has its place in the list.
    EXPECT_EQ(spawner.spawned().size(), 11u) << "the pace has long passed: the next frame spawns";
    // Shorter than the three-second pace, so no twelfth walker may appear.
    runFor(2.9);
    EXPECT_EQ(alive(), 10);
    EXPECT_EQ(spawner.spawned().size(), 11u);
}

TEST_F(AreaSpawner, WithoutPlayerEnterItSpawnsWithNobodyNear) {
    spawner.PlayerEnter = false;
    player.transform().setPosition({900, 0, 900});
    // Covers the first wait of just over three seconds but not a second one.
    runFor(3.2);
    EXPECT_EQ(spawner.spawned().size(), 1u);
}

TEST_F(AreaSpawner, AWalkerStopsForGoodAtItsFirstSurvivedHit) {
    GameObject& w = engine.createObject("Roamer");
    auto& roamer = w.addComponent<Enemy>();
    auto& record = w.addComponent<DamageManager>();
    runFor(1);
    record.ApplyDamage(10, {}, 20, 0);
    const engine::Vec3 at = w.transform().position();
    runFor(30);
    EXPECT_FLOAT_EQ(w.transform().position().x, at.x);
    EXPECT_FLOAT_EQ(w.transform().position().z, at.z);
    EXPECT_LT(w.transform().position().y, at.y) << "without ground under it, it still falls";
    EXPECT_FLOAT_EQ(roamer.moveDirection().x, 0);
}

} // namespace
} // namespace vantrel
