/*
 * Puts one gorilla at a time against a motionless player and steps the engine by hand to check
 * damage, death clips, scoring, punching, running and the kill report. release() builds a gorilla
 * and points the shared handles at its object, damage record and clip player, so after a second
 * release() the checks concern the newer one while the older may still be in the scene. Punches
 * gather in a counter on the player and kills in an inactive level object; neither is reset within
 * a test. Time moves just through engine.step(), directly or by way of runFor().
 */
#include "sniper/WaveLevelRig.h"

#include "platform/anim/AnimationClipLibrary.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Scene.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/sniperkit/ScoreKeeper.h"
#include "sniper/EnemyAIScript.h"
#include "sniper/Hit_Body.h"
#include "sniper/Hit_Head.h"
#include "platform/nav/NavAgent.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace vantrel::testing {
namespace {

using engine::GameObject;

// The names have to match the clips that release() assigns and those the tests expect to see
// playing, since clips are looked up by name.
std::shared_ptr<const engine::AnimationClipLibrary> gorillaClips() {
    auto library = std::make_shared<engine::AnimationClipLibrary>();
    for (const char* name : {"Idle", "Run", "Attack Boxing", "Death Back", "Death Body", "Death Head", "Hit 1", "Hit 2",
                             "Hit 3", "Hit 4"}) {
        library->add(engine::AnimationClip(name, 1.0f, true));
    }
    return library;
}

// One released gorilla of a sniper level, walking at a player who stands still.
class Gorilla : public StoreTest {
protected:
    static constexpr float frame = 0.01f;
    // Declaration order matters here: the engine comes first because the player and the level
    // object are created from it in the initialisers that follow.
    engine::Engine engine;
    GameObject& player = engine.createObject("Player");
    PunchCounter& punches = player.addComponent<PunchCounter>();
    GameObject& levelObject = makeLevelObject();
    sniperLevelScript& level = *levelObject.getComponent<sniperLevelScript>();
    engine::Ref<GameObject> gorilla;
    engine::Ref<DamageManager> record;
    engine::Ref<engine::ClipPlayer> anim;

    GameObject& makeLevelObject() {
        GameObject& o = engine.createObject("Level");
        // The level is never switched on in these tests. It just receives the kill reports, which
        // the tests read back through killed().
        o.setActive(false);
        o.addComponent<sniperLevelScript>().enemycount = 5;
        return o;
    }

    // Places a gorilla at the given point; with the player left where it was created, z serves as
    // the distance between the two.
    void release(engine::Vec3 at) {
        GameObject& g = engine.createObject("Gorilla");
        // Inactive until every component, clip and target is in place, so nothing starts on a
        // half-built gorilla.
        g.setActive(false);
        g.transform().setPosition(at);
        auto& mover = g.addComponent<EnemyAIScript>();
        record = &g.addComponent<DamageManager>();
        record->deadAnimation = {"Death Body", "Death Head"};
        record->hitAnimation = {"Hit 1", "Hit 2", "Hit 3", "Hit 4"};
        g.addComponent<engine::nav::NavAgent>();
        anim = &g.addComponent<engine::ClipPlayer>();
        anim->setClips(gorillaClips());
        mover.SetTarget1(player.transform(), level);
        g.setActive(true);
        gorilla = &g;
    }
    void runFor(double seconds) {
        const double until = engine.time().time() + seconds;
        // Stopping half a frame early absorbs rounding in the summed frame times, so runFor(0.2)
        // takes 20 frames of 0.01 and not a stray extra one.
        while (engine.time().time() < until - frame / 2) {
            engine.step(frame);
        }
    }
    void kill() {
        // The body mark goes first because the death clip is chosen from the shape marked last.
        // 1000 points are ten times a gorilla's starting 100.
        record->isHitBodyTrue();
        record->ApplyDamage(1000, {}, 30, 0);
    }
};

TEST_F(Gorilla, ThreeHitsOfFortyKillAHundredAfterTwoReactions) {
    release({0, 0, 50});
    engine.step(frame);
    record->isHitBodyTrue();
    const std::set<std::string> reactions{"Hit 1", "Hit 2", "Hit 3", "Hit 4"};
    for (int hit = 1; hit <= 2; ++hit) {
        // Back to "Run" before each shot, otherwise the reaction left from the first hit would
        // satisfy the check for the second.
        anim->play("Run");
        record->ApplyDamage(40, {}, 80, 0);
        EXPECT_TRUE(reactions.contains(anim->currentClip())) << "hit " << hit;
        EXPECT_TRUE(record->isHit);
        EXPECT_FALSE(record->isDead);
    }
    // The count runs 100, 60, 20, and this third hit takes it to -20, which kills. The fourth one
    // below still subtracts and leaves -60.
    record->ApplyDamage(40, {}, 80, 0);
    EXPECT_TRUE(record->isDead);
    EXPECT_TRUE(record->deadCalled);
    EXPECT_EQ(anim->currentClip(), "Death Body");
    record->ApplyDamage(40, {}, 80, 0);
    EXPECT_EQ(record->hp, -60) << "a hit on the dead still counts";
    EXPECT_EQ(anim->currentClip(), "Death Body") << "no reaction on the dead";
}

TEST_F(Gorilla, TheThreeArgumentFormNeverKills) {
    release({0, 0, 50});
    record->ApplyDamage(150, {}, 12, 0 /* unused */);
    EXPECT_TRUE(record->isDead);
    release({0, 0, 50});
    // Same damage without the fourth argument: 100 - 150 gives -50 as before, yet the record is
    // not declared dead.
    record->ApplyDamage(150, {}, 12);
    EXPECT_EQ(record->hp, -50);
    EXPECT_FALSE(record->isDead);
    // With hp already below zero this shot is ignored as a whole: the damage is not subtracted,
    // and the stored distance stays 12 instead of becoming 99.
    record->ApplyDamage(10, {}, 99);
    EXPECT_EQ(record->hp, -50) << "only a living record takes it";
    EXPECT_FLOAT_EQ(record->lastShotDistance(), 12);
}

TEST_F(Gorilla, AKillScoresFiveTimesOnVariantTwoWhicheverShapeWasHit) {
    auto& keeper = engine.createObject("Score").addComponent<engine::sniperkit::ScoreKeeper>();
    // Puts the distance bonus out of reach, so that the points are exactly the base 10 or five
    // times that.
    keeper.bonusFrom = 1000;
    struct Case {
        int variant;
        bool head;
        int points;
    };
    for (const Case c : {Case{2, false, 50}, Case{2, true, 50}, Case{0, true, 10}, Case{1, false, 10}}) {
        SCOPED_TRACE(c.variant);
        release({0, 0, 50});
        // The keeper adds up over all four cases, so each one is judged by the difference it
        // makes.
        const int before = keeper.score();
        if (c.head) {
            record->isHitHeadTrue();
        } else {
            record->isHitBodyTrue();
        }
        record->Dead(c.variant);
        EXPECT_EQ(keeper.score() - before, c.points);
        EXPECT_EQ(anim->currentClip(), c.head ? "Death Head" : "Death Body");
    }
}

TEST_F(Gorilla, AFarShotAddsItsDistanceBonus) {
    engine::sniperkit::ScoreKeeper keeper;
    // At 30 units the base of 10 stays as it is, while 125 units add 7 to it.
    EXPECT_EQ(keeper.pointsFor(10, 30), 10);
    EXPECT_EQ(keeper.pointsFor(10, 125), 17);
}

TEST_F(Gorilla, TwoDeadBodiesMakeTheCopyTakeThePoseAndDropTheLivingOne) {
    GameObject& body = engine.createObject("Ragdoll");
    body.setActive(false);
    GameObject& arm = engine.createObject("Arm", &body);
    GameObject& tail = engine.createObject("Tail", &body);
    // The living gorilla gets an "Arm" but no "Tail", so the copy has one part to match by name
    // and one that must keep the template's own offset.
    tail.transform().setLocalPosition({0, 0, -1});
    release({4, 0, 50});
    GameObject& livingArm = engine.createObject("Arm", gorilla.get());
    livingArm.transform().setLocalPosition({1, 2, 0});
    record->deadbody = {&engine.createObject("Other"), &body};
    record->Dead(1);
    EXPECT_FALSE(gorilla->activeSelf());
    GameObject* copy = nullptr;
    for (const auto& root : engine.activeScene().roots()) {
        // The copy bears the template's name, so the template itself has to be excluded from the
        // search.
        if (root->name() == "Ragdoll" && root.get() != &body) {
            copy = root.get();
        }
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    const engine::Vec3 pose = livingArm.transform().position();
    const engine::Vec3 copied = copy->findChild("Arm")->transform().position();
    EXPECT_NEAR(copied.distance(pose), 0, 1e-4);
    // The arm sits 2 above a gorilla standing at height 0, so the copied arm must be at 2 as well.
    EXPECT_FLOAT_EQ(copied.y, 2);
    EXPECT_FLOAT_EQ(copy->findChild("Tail")->transform().localPosition().z, -1) << "no namesake: its own pose";
    (void)arm;
    // Dead() has merely deactivated the gorilla so far. The handle turns false once the object is
    // destroyed, which needs frames to pass.
    runFor(6);
    EXPECT_FALSE(gorilla) << "the living gorilla goes a second on";
    EXPECT_EQ(level.killed(), 0) << "a dead-body death is never reported";
}

TEST_F(Gorilla, PunchesEveryHalfSecondWithinSixUnitsUntilItDies) {
    release({0, 0, 5});
    // Punches are due at 0.5, 1.0, 1.5 and 2.0 seconds, which makes four in this span and a total
    // of 40. Each may be up to two frames off.
    runFor(2.005);
    ASSERT_EQ(punches.at.size(), 4u);
    for (std::size_t i = 0; i < punches.at.size(); ++i) {
        EXPECT_NEAR(punches.at[i], 0.5 * static_cast<double>(i + 1), 2 * frame);
    }
    EXPECT_FLOAT_EQ(punches.total, 40);
    EXPECT_EQ(anim->currentClip(), "Attack Boxing");
}

TEST_F(Gorilla, ADyingGorillaLandsTheRestOfItsCycle) {
    release({0, 0, 5});
    runFor(0.6);  // one punch in, the cycle's second is due
    ASSERT_EQ(punches.at.size(), 1u);
    kill();
    runFor(1.5);
    EXPECT_EQ(punches.at.size(), 2u);
    // The counter carries on from the first gorilla's 2 punches; the second gorilla adds both of
    // its own, hence 4 at the end.
    release({0, 0, 5});
    runFor(0.2);  // a cycle begun, no punch yet
    kill();
    runFor(1.5);
    EXPECT_EQ(punches.at.size(), 4u) << "both punches of a begun cycle land";
}

TEST_F(Gorilla, HoldsBetweenSixAndTenUnitsAndRunsBeyond) {
    release({0, 0, 8});
    runFor(3);
    EXPECT_TRUE(punches.at.empty());
    EXPECT_FLOAT_EQ(gorilla->transform().position().z, 8);

    // The gorilla at 8 units stays in the scene, but it holds its ground without punching, so the
    // first punch counted below comes from this new one.
    release({0, 0, 30});
    runFor(0.5);
    auto* agent = gorilla->getComponent<engine::nav::NavAgent>();
    EXPECT_EQ(anim->currentClip(), "Run");
    EXPECT_FLOAT_EQ(agent->speed(), 7);
    EXPECT_FLOAT_EQ(agent->acceleration(), 1);
    EXPECT_LT(gorilla->transform().position().z, 30);
    ASSERT_TRUE([&] {
        // The limit of 3000 frames, 30 seconds of game time, turns a gorilla that never arrives
        // into a failed test instead of an endless loop.
        for (int i = 0; i < 3000 && punches.at.empty(); ++i) {
            engine.step(frame);
        }
        return !punches.at.empty();
    }()) << "it walks in and punches";
    EXPECT_LT(gorilla->transform().position().z, 6);
    // The agent is switched off once the gorilla is in reach, so navigation no longer moves it
    // while it punches.
    EXPECT_FALSE(agent->enabled());
}

TEST_F(Gorilla, EachKillIsReportedOnce) {
    release({0, 0, 50});
    engine.step(frame);
    kill();
    // At 1.5 seconds the dead gorilla still exists and its clip can be read. One more second
    // passes the two-second mark at which it is destroyed, and the count must not rise again.
    runFor(1.5);
    EXPECT_EQ(level.killed(), 1);
    EXPECT_EQ(anim->currentClip(), "Death Back");
    runFor(1);
    EXPECT_FALSE(gorilla) << "gone two seconds after its death";
    EXPECT_EQ(level.killed(), 1);
}

// Bullets of the bullet-time kit reach the record through the receivers.
TEST_F(Gorilla, ReceiversMultiplyTheBulletsDamageAndMarkWhereItLanded) {
    release({0, 0, 50});
    GameObject& head = engine.createObject("Head", gorilla.get());
    GameObject& chest = engine.createObject("Chest", gorilla.get());
    auto& headReceiver = head.addComponent<Hit_Head>();
    auto& bodyReceiver = chest.addComponent<Hit_Body>();
    bodyReceiver.DamageMult = 1.5f;
    headReceiver.DamageMult = 3;
    GameObject& round = engine.createObject("Round");
    round.transform().setPosition({0, 0, 10});
    auto& bullet = round.addComponent<engine::bullettime::Bullet>();
    bullet.damage = 25;
    engine.step(frame);
    engine::bullettime::BulletHit hit;
    hit.bullet = &bullet;
    hit.point = {0, 0, 50};
    hit.object = &chest;
    bodyReceiver.onHit(hit);
    // 25 times 1.5 is 37.5, and the fraction is dropped: 37 points come off, leaving 63.
    EXPECT_EQ(record->hp, 100 - 37);
    EXPECT_TRUE(record->isBody);
    EXPECT_FLOAT_EQ(record->lastShotDistance(), bullet.origin().distance(hit.point));
    hit.object = &head;
    // The head triples the damage to 75, more than the 63 left, so this shot kills. Its mark
    // replaces the body's before the death clip is picked.
    headReceiver.onHit(hit);
    EXPECT_TRUE(record->isHead);
    EXPECT_FALSE(record->isBody);
    EXPECT_TRUE(record->isDead);
    EXPECT_EQ(anim->currentClip(), "Death Head");
}

} // namespace
} // namespace vantrel::testing
