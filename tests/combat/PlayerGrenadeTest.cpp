/*
 * Checks the player's grenade from activation to blast. Activation scales and launches it and
 * starts a 3 s fuse; the blast then sends damage up from each enemy shape it sweeps, pushes their
 * bodies, notifies the thrower and leaves an explosion behind. Grenades are built inactive so that
 * a test can set force, mass or stored chapter before activation reads them. A last test covers a
 * separate component that restores the time scale.
 */
#include "combat/PlayerGrenade.h"
#include "combat/gernade.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/kits/ai/EnemyHitRecord.h"
#include "platform/kits/fps/TimeUtility.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::GameObject;
using engine::Vec3;

namespace vantrel::testing {
namespace {

// Takes hits the way enemy body parts do, and the grenade's own hit notice.
class HitLog : public engine::Behaviour {
public:
    std::vector<float> damage;
    int doHits = 0;

    // The grenade reaches its targets through messages by name, so these strings must match the
    // ones it sends. The same class serves as enemy root and as thrower.
    static void declareMessages(engine::Messages<HitLog>& m) {
        m.on("ApplyDamage", &HitLog::take);
        m.on("DoHit", &HitLog::doHit);
    }
    void take(const engine::ai::EnemyHitRecord& hit) {
        damage.push_back(hit.damage);
        EXPECT_FALSE(hit.attacker) << "the grenade fills the damage only";
        EXPECT_EQ(hit.position, Vec3{});
    }
    void doHit() { ++doHits; }
};

class GrenadeBlast : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60;

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    GameObject& thrower = engine.createObject("Thrower");
    HitLog& throwerLog = thrower.addComponent<HitLog>();
    GameObject& effect = makeEffect();

    void SetUp() override {
        StoreTest::SetUp();
        // Without gravity, the bodies stay where they were placed through the whole fuse, and any
        // velocity afterwards comes from the blast or the throw.
        world.setGravity({});
    }
    void TearDown() override {
        engine.scenes().unloadAll();
        StoreTest::TearDown();
    }

    GameObject& makeEffect() {
        GameObject& e = engine.createObject("Explosion");
        // The template stays off, so liveEffects() counts only what a blast has put into the
        // scene.
        e.setActive(false);
        return e;
    }

    // A grenade facing +x under the thrower, with a body unless told otherwise; no throw.
    PlayerGrenade& grenade(bool withBody = true) {
        GameObject& g = engine.createObject("Grenade", &thrower);
        // Off before the component is added, so the fields below are in place when a test
        // activates it.
        g.setActive(false);
        g.transform().setEulerAngles({0, 90, 0});
        if (withBody) {
            g.addComponent<engine::Rigidbody>();
            g.addComponent<engine::SphereCollider>(0.1f);
        }
        auto& p = g.addComponent<PlayerGrenade>();
        // No launch force, so the grenade is still at its starting point when the fuse runs out.
        p.RigidbodyForce = 0;
        p.ObjectSpawn = &effect;
        return p;
    }

    // An enemy whose tagged shape sits under a root carrying the hit receiver.
    HitLog& enemy(Vec3 at, bool withBody = true) {
        GameObject& root = engine.createObject("EnemyRoot");
        root.transform().setPosition(at);
        auto& log = root.addComponent<HitLog>();
        GameObject& shape = engine.createObject("Spine", &root);
        // The tag is on the child and the receiver on the root, so a hit is logged only if it
        // travels up the hierarchy.
        shape.setTag("Enemy");
        if (withBody) {
            shape.addComponent<engine::Rigidbody>();
        }
        shape.addComponent<engine::CapsuleCollider>(0.5f, 2.0f);
        return log;
    }

    // Only for enemies built with a body: the shape is the root's first child, and the pointer is
    // dereferenced unchecked.
    engine::Rigidbody& bodyOf(HitLog& e) { return *e.gameObject().child(0).getComponent<engine::Rigidbody>(); }

    int liveEffects() {
        int n = 0;
        for (const auto& root : engine.activeScene().roots()) {
            n += root->name() == "Explosion" && root->activeSelf() ? 1 : 0;
        }
        return n;
    }

    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.step(frame);
        }
    }
};

TEST_F(GrenadeBlast, TheFuseBlastsEveryEnemyInTheUpwardSweepWithItsOwnDrawAndAPush) {
    PlayerGrenade& g = grenade();
    // The reference tells when the object is gone; g itself must not be used after the blast.
    engine::Ref<GameObject> grenadeObject = &g.gameObject();
    HitLog& side = enemy({9, 0, 0});
    // Its capsule has a radius of 0.5, so the nearest point is 10.5 away, while the one at 9 comes
    // as close as 8.5.
    HitLog& far = enemy({11, 0, 0});
    // Twice as far as the sideways reach, yet hit, because the sweep runs upwards.
    HitLog& above = enemy({0, 20, 0});
    HitLog& behind = enemy({-3, 0, 4});
    GameObject& wall = engine.createObject("Wall");
    wall.setTag("enviroment");
    wall.transform().setPosition({0, 0, -5});
    wall.addComponent<engine::BoxCollider>(Vec3{4, 3, 0.5f});
    GameObject& player = engine.createObject("Player");
    player.setTag("Player");
    player.transform().setPosition({-5, 0, 0});
    player.addComponent<engine::CharacterController>();

    engine.random().seed(7);
    // The same seed as the engine's, so the three damage values can be drawn again below.
    engine::Random replay(7);
    g.gameObject().setActive(true);
    engine::LogCapture log;
    // 179 frames are 2.98 s; the next one completes the 3 s.
    runFrames(179);
    ASSERT_TRUE(grenadeObject) << "not before its 3 s fuse";
    EXPECT_TRUE(side.damage.empty());
    runFrames(1);

    EXPECT_FALSE(grenadeObject) << "gone after the blast";
    EXPECT_TRUE(far.damage.empty()) << "11 to the side is outside the sweep";
    std::vector<float> dealt;
    for (HitLog* e : {&side, &above, &behind}) {
        ASSERT_EQ(e->damage.size(), 1u) << "one hit each, sent up to the enemy's root";
        dealt.push_back(e->damage[0]);
        const Vec3 v = bodyOf(*e).velocity();
        // The push follows the grenade's facing, not the direction away from the blast: the enemy
        // at x -3 is also driven towards +x.
        EXPECT_NEAR(v.x, 15, 1e-3) << "pushed by 15 along the grenade's facing";
        EXPECT_NEAR(v.y, 0, 1e-3);
        EXPECT_NEAR(v.z, 0, 1e-3);
    }
    EXPECT_EQ(bodyOf(far).velocity(), Vec3{});
    std::vector<float> drawn;
    for (int i = 0; i < 3; ++i) {
        drawn.push_back(static_cast<float>(replay.range(500, 1000)));
    }
    // The order in which the sweep meets the enemies is not part of the check, so both lists are
    // sorted before they are compared.
    std::sort(dealt.begin(), dealt.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(dealt, drawn) << "each enemy its own draw from 500 to 999";
    EXPECT_EQ(throwerLog.doHits, 3) << "one DoHit up from the grenade per enemy";
    // Each shape in the sweep logs one warning whether it takes damage or not; the enemy at 11
    // adds none.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 6) << "three enemies, the wall, the player, the grenade itself";
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Hit With enviroment"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Hit With Player"));
    EXPECT_EQ(liveEffects(), 1) << "the explosion is left where the grenade went off";
}

TEST_F(GrenadeBlast, AnEnemyWithoutABodyIsStillHitAndTheBlastGoesOn) {
    PlayerGrenade& g = grenade();
    engine::Ref<GameObject> grenadeObject = &g.gameObject();
    HitLog& statue = enemy({2, 0, 0}, false);
    HitLog& soldier = enemy({0, 0, 3});
    g.gameObject().setActive(true);
    // Called directly, so the hits are checked without waiting for the fuse; the grenade's own
    // removal is checked a frame later.
    g.Explode();
    EXPECT_EQ(statue.damage.size(), 1u);
    EXPECT_EQ(soldier.damage.size(), 1u);
    EXPECT_NEAR(bodyOf(soldier).velocity().x, 15, 1e-3);
    runFrames(1);
    EXPECT_FALSE(grenadeObject);
}

TEST_F(GrenadeBlast, WithoutABodyAGrenadeIsNeverArmed) {
    PlayerGrenade& g = grenade(false);
    engine::Ref<GameObject> grenadeObject = &g.gameObject();
    HitLog& near = enemy({2, 0, 0});
    g.gameObject().setActive(true);
    EXPECT_EQ(g.transform().localScale(), Vec3::one()) << "no launch either";
    // 300 frames are 5 s, well past the 3 s an armed grenade would take.
    runFrames(300);
    EXPECT_TRUE(grenadeObject);
    EXPECT_TRUE(near.damage.empty());
    EXPECT_EQ(liveEffects(), 0);
}

TEST_F(GrenadeBlast, TheThrowPushesAlongTheFacing) {
    PlayerGrenade& g = grenade();
    g.RigidbodyForce = 10;
    // The mass has to be set before activation, which applies the force at once: 10 / 0.5 = 20
    // along +x.
    g.gameObject().getComponent<engine::Rigidbody>()->setMass(0.5f);
    g.gameObject().setActive(true);
    const Vec3 v = g.gameObject().getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, 20, 1e-3);
    EXPECT_NEAR(v.z, 0, 1e-3);
}

TEST_F(GrenadeBlast, ItIsDrawnAtTheSizeOfTheChapter) {
    struct Case {
        int chapter;
        float scale;
    };
    // Chapters 3 to 6 draw it at 1, the others tried at 5. The 3 set on activation lasts only
    // until the first frame.
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 5}, Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 1}, Case{7, 5}}) {
        SCOPED_TRACE(c.chapter);
        // Stored before the grenade is activated, so its first frame finds the chapter of this
        // case.
        raw().setInt(PrefKeys::chapterIndex, c.chapter);
        PlayerGrenade& g = grenade();
        g.gameObject().setActive(true);
        EXPECT_EQ(g.transform().localScale(), Vec3(3, 3, 3)) << "on activation";
        runFrames(1);
        EXPECT_EQ(g.transform().localScale(), Vec3(c.scale, c.scale, c.scale));
        engine.destroy(g.gameObject());
    }
}

TEST(GernadeStart, ItsFirstFrameBringsTimeBackToNormal) {
    engine::Engine engine;
    engine::fps::TimeUtility::setTimeScale(engine, 0.1f);
    engine.createObject("Grenade").addComponent<gernade>();
    // Adding the component changes nothing yet; the reset comes with the first step, which also
    // restores the physics step to 0.02.
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.1f);
    engine.step(1.0f / 60);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), 0.02f);
}

} // namespace
} // namespace vantrel::testing
