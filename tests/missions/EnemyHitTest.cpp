/*
 * Tests what happens to one enemy when it is hit and when it dies, with no chapter scene around
 * it. The fixture builds a template, a stage with one slot and a player; spawn() copies the
 * template, hit() sends damage to a body part, and run() steps the engine. Damage, numbers and the
 * head shot tally can be read straight after hit(), while the orb and the stage's kill count
 * appear only once the watcher has had a frame. That is why many tests check values both before
 * and after a run().
 */
#include "missions/EnemyBodyPart.h"
#include "missions/EnemyCanvasControllerScript.h"
#include "missions/EnemyHealth.h"
#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/Vantrel_GameScoreManagerScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// The frame counts in the tests rest on this step: run(12) is 0.2 s and run(60) is one second.
constexpr float enemyHitFrame = 1.0f / 60.0f;

// One enemy as its stage spawns it: a copy of an inactive template (head, torso, world-space
// canvas with one number template and a health bar, orb template), told its stage and target,
// then switched on.
class EnemyHits : public StoreTest {
protected:
    engine::Engine engine;
    // These plain pointers refer to objects that live in the engine's scene, so they are valid
    // only until TearDown() unloads it.
    GameObject* templ = nullptr;
    GameObject* player = nullptr;
    levelTriggerObjectScript* stage = nullptr;

    void SetUp() override {
        StoreTest::SetUp();
        player = &engine.createObject("Player");
        player->transform().setPosition({0, 1, -10});
        GameObject& stageObject = engine.createObject("Stage");
        stage = &stageObject.addComponent<levelTriggerObjectScript>();
        // One slot: its one kill would hand over to the next stage, which this stage has none of.
        stage->CoverAgentSetupObj.resize(1);
        templ = &makeTemplate();
    }

    void TearDown() override {
        // Enemies depend on the stored chapter index when they die, so they are removed before the
        // store is torn down.
        engine.scenes().unloadAll();
        StoreTest::TearDown();
    }

    GameObject& makeTemplate() {
        GameObject& enemy = engine.createObject("EnemyTemplate");
        enemy.setTag("Enemy");
        enemy.addComponent<EnemyHealth>();
        auto& watcher = enemy.addComponent<EnemyHealthAnalyzerScript>();
        enemy.addComponent<enemyNaviagtorScript>().setEnabled(false);
        // Tests fetch the parts by the names "Head" and "Torso", so these must match. They need no
        // colliders because hit() sends its message to a part directly.
        auto& head = engine.createObject("Head", &enemy).addComponent<EnemyBodyPart>();
        head.BodyShot = false;
        auto& torso = engine.createObject("Torso", &enemy).addComponent<EnemyBodyPart>();
        torso.BodyShot = true;

        GameObject& canvas = engine.createObject("EnemyCanvas", &enemy);
        auto& floating = canvas.addComponent<EnemyCanvasControllerScript>();
        GameObject& texts = engine.createObject("HitTexts", &canvas);
        GameObject& number = engine.createObject("HitText", &texts);
        floating.HitText.emplace_back(&number.addComponent<engine::Text>());
        number.setActive(false);
        GameObject& bar = engine.createObject("HealthBar", &canvas);
        floating.HealthBar = &bar.addComponent<engine::Image>();
        bar.setActive(false);
        watcher.ECCS = &floating;

        GameObject& orb = engine.createObject("EnemyOrb", &enemy);
        orb.setActive(false);
        watcher.OrbObject = &orb;
        enemy.setActive(false);
        return enemy;
    }

    // The copy starts inactive like its template, which leaves room to hand it the stage and
    // player before its scripts run a frame. Changes a test makes to the copy leave the template
    // as it was.
    GameObject& spawn(Vec3 at = {0, 0, 0}) {
        GameObject& copy = engine.instantiate(*templ, at, engine::Quat::identity());
        copy.getComponent<EnemyHealthAnalyzerScript>()->EnemySetter(*stage, *player);
        copy.setActive(true);
        return copy;
    }

    // Sends the message from the part upwards, so it passes the part's own script on the way to
    // the health on the enemy. It takes effect before returning, which lets tests read the health
    // on the next line.
    static void hit(GameObject& part, float damage) {
        engine::ai::EnemyHitRecord record;
        record.damage = damage;
        part.sendMessageUpwards(engine::ai::applyDamageMessage, std::any(record));
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.step(enemyHitFrame);
        }
    }

    static EnemyHealth& healthOf(const GameObject& enemy) { return *enemy.getComponent<EnemyHealth>(); }
    static GameObject& part(const GameObject& enemy, const char* name) { return *enemy.findChild(name); }
    // Follows the child names given in makeTemplate(), so renaming a child there breaks this
    // lookup.
    static engine::Image& barOf(const GameObject& enemy) {
        return *enemy.findChild("EnemyCanvas")->findChild("HealthBar")->getComponent<engine::Image>();
    }

    // The numbers floating over the enemy right now.
    static std::vector<std::string> numbersOver(const GameObject& enemy) {
        std::vector<std::string> out;
        const GameObject& texts = *enemy.findChild("EnemyCanvas")->findChild("HitTexts");
        for (const auto& child : texts.children()) {
            // The sample number is inactive and so not counted. Destruction is deferred, so a
            // number already due to go is left out as well.
            if (child->activeSelf() && !child->destroyRequested()) {
                out.push_back(child->getComponent<engine::Text>()->text);
            }
        }
        return out;
    }

    // Looks only at root objects: a dropped orb has no parent, while the orb each enemy carries as
    // its template is a child and is not counted.
    std::vector<GameObject*> orbs() {
        std::vector<GameObject*> out;
        for (const auto& root : engine.activeScene().roots()) {
            if (root->name() == "EnemyOrb" && !root->destroyRequested()) {
                out.push_back(root.get());
            }
        }
        return out;
    }
};

TEST_F(EnemyHits, SecondHitWithinTheGateIsTalliedButDealsNothing) {
    GameObject& enemy = spawn();
    run(1);
    // HeadShoot is static and keeps its value between tests, so only the difference is compared.
    const int before = Vantrel_GameScoreManagerScript::HeadShoot;

    hit(part(enemy, "Head"), 25);
    run(3);  // 0.05 s
    hit(part(enemy, "Head"), 25);

    EXPECT_EQ(Vantrel_GameScoreManagerScript::HeadShoot, before + 2);
    EXPECT_FLOAT_EQ(healthOf(enemy).Health, 75);
    EXPECT_THAT(numbersOver(enemy), ::testing::ElementsAre("25"));

    // The gate is open again a tenth of a second after the applied hit.
    run(4);
    // Seven frames, about 0.117 s, have passed since the applied hit, so this one counts: 75 - 25
    // = 50. The ignored hit did not extend the wait.
    hit(part(enemy, "Head"), 25);
    EXPECT_FLOAT_EQ(healthOf(enemy).Health, 50);
}

// Each fill is read straight after its hit and still shows the health before it: 100, 60 and 20
// out of 100. The third hit takes 40 from the remaining 20, and health stops at 0 instead of going
// to -20.
TEST_F(EnemyHits, ThreeHitsOfFortyShowTheBarFallingAndKillOnTheThird) {
    GameObject& enemy = spawn();
    run(1);
    std::vector<float> fills;
    for (int i = 0; i < 3; ++i) {
        hit(part(enemy, "Head"), 40);
        fills.push_back(barOf(enemy).fillAmount);
        EXPECT_EQ(stage->levelEnemyCount, 0) << "reported before the watcher's frame, hit " << i;
        // 0.2 s is longer than the gate, so the next hit is applied in full, and the watcher gets
        // its frame to report a death.
        run(12);  // 0.2 s
    }
    EXPECT_THAT(fills, ::testing::Pointwise(::testing::FloatEq(), std::vector<float>{1.0f, 0.6f, 0.2f}));
    EXPECT_FLOAT_EQ(healthOf(enemy).Health, 0);
    EXPECT_EQ(stage->levelEnemyCount, 1);
}

// The part's scale applies first and sets the number shown; the character's multiplier then
// affects only the health lost. In the third case 10 x 1 is shown as 10, and 10 x 3 takes health
// from 100 to 70.
TEST_F(EnemyHits, PartsScaleTheHitAndOnlyNonBodyPartsCountAsHeadShots) {
    struct Case {
        const char* part;
        float damageScale;
        float multiplier;
        float damage;
        const char* shown;
        float healthAfter;
        int tallied;
    };
    const Case cases[] = {
        {"Head", 2.0f, 1.0f, 10, "20", 80, 1},
        {"Torso", 0.5f, 1.0f, 10, "5", 95, 0},
        // The number is the hit as it arrived, before the character's own multiplier.
        {"Torso", 1.0f, 3.0f, 10, "10", 70, 0},
        {"Head", 1.5f, 1.0f, 5, "7.5", 92.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " x" + std::to_string(c.damageScale));
        // A new enemy for each case means full health and an open gate, so no frames need to run
        // between cases.
        GameObject& enemy = spawn();
        healthOf(enemy).DamageMultiplier = c.multiplier;
        part(enemy, c.part).getComponent<EnemyBodyPart>()->damageScale = c.damageScale;
        const int before = Vantrel_GameScoreManagerScript::HeadShoot;

        hit(part(enemy, c.part), c.damage);

        EXPECT_EQ(Vantrel_GameScoreManagerScript::HeadShoot - before, c.tallied);
        EXPECT_FLOAT_EQ(healthOf(enemy).Health, c.healthAfter);
        EXPECT_THAT(numbersOver(enemy), ::testing::ElementsAre(c.shown));
    }
}

TEST_F(EnemyHits, HitsAreIgnoredWhileNotTakingDamageOrAfterDeath) {
    GameObject& enemy = spawn();
    healthOf(enemy).IsTakingDamage = false;
    hit(part(enemy, "Torso"), 30);
    EXPECT_FLOAT_EQ(healthOf(enemy).Health, 100);
    EXPECT_TRUE(numbersOver(enemy).empty());

    healthOf(enemy).IsTakingDamage = true;
    hit(part(enemy, "Torso"), 500);
    // Waits past the gate, so that the next hit is turned away because the enemy is dead and not
    // because it came too soon.
    run(12);
    ASSERT_FLOAT_EQ(healthOf(enemy).Health, 0);
    const int before = Vantrel_GameScoreManagerScript::HeadShoot;
    hit(part(enemy, "Head"), 30);
    EXPECT_EQ(Vantrel_GameScoreManagerScript::HeadShoot, before + 1) << "a head hit counts even on a body";
    EXPECT_THAT(numbersOver(enemy), ::testing::ElementsAre("500")) << "only the killing hit's number";
}

TEST_F(EnemyHits, DeathIsHandledInOneFrameOnly) {
    GameObject& enemy = spawn();
    GameObject& marker = engine.createObject("Marker");
    marker.addComponent<engine::Image>();
    GameObject& arrow = engine.createObject("Arrow");
    arrow.addComponent<engine::Image>();
    auto& camera = engine.createObject("Camera").addComponent<engine::Camera>();
    auto& tracker = *enemy.getComponent<enemyNaviagtorScript>();
    // The tracker gets its marker, arrow and camera before it is enabled, so they are in place for
    // its first frame.
    tracker.setIndicators(marker, arrow, camera);
    tracker.setEnabled(true);
    run(1);

    hit(part(enemy, "Head"), 1000);
    EXPECT_EQ(enemy.tag(), "Enemy") << "handled by the watcher's next frame, not inside the hit";
    run(1);
    EXPECT_EQ(orbs().size(), 1u);
    EXPECT_EQ(stage->levelEnemyCount, 1);
    EXPECT_EQ(enemy.tag(), "Stone");
    EXPECT_FALSE(tracker.checkIndicatorActivate);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(arrow.activeSelf());

    // Switched off and back on (pause, the ammunition freeze): still a body, not a new kill.
    enemy.setActive(false);
    run(1);
    enemy.setActive(true);
    // Half a second gives a re-enabled watcher ample frames to report the death again; the orb and
    // kill counts must still be 1.
    run(30);
    EXPECT_EQ(orbs().size(), 1u);
    EXPECT_EQ(stage->levelEnemyCount, 1);
}

// Each pair is a chapter and the height its bodies move by. For chapter 3 an enemy at height 1
// ends at 0.7 and its orb at 1.2; x and z stay unchanged.
TEST_F(EnemyHits, TheBodyMovesByTheChaptersAmountAndTheOrbDropsHalfAUnitAboveIt) {
    const std::pair<int, float> moves[] = {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, -0.3f}, {4, 0.2f},
                                           {5, 0.4f}, {6, 0.0f}, {9, 0.0f}};
    for (const auto& [chapter, move] : moves) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        // Written before the enemy exists, so the value is in place whenever the chapter is read.
        raw().setInt(PrefKeys::chapterIndex, chapter);
        GameObject& enemy = spawn({3, 1, 7});
        hit(part(enemy, "Torso"), 1000);
        run(1);

        const Vec3 body = enemy.transform().position();
        EXPECT_NEAR(body.y, 1 + move, 1e-5);
        EXPECT_NEAR(body.x, 3, 1e-5);
        EXPECT_NEAR(body.z, 7, 1e-5);
        const std::vector<GameObject*> dropped = orbs();
        ASSERT_FALSE(dropped.empty());
        GameObject& orb = *dropped.back();
        EXPECT_TRUE(orb.activeInHierarchy());
        EXPECT_EQ(orb.parent(), nullptr);
        EXPECT_NEAR(orb.transform().position().y, body.y + 0.5f, 1e-5);
        EXPECT_NEAR(orb.transform().position().x, 3, 1e-5);
        // Bodies from earlier passes remain, but their orbs must not: otherwise the check that an
        // orb was dropped could pass on an old one.
        engine.destroy(orb);
        run(1);
    }
}

TEST_F(EnemyHits, AnUncollectedOrbIsGoneAfterTenSeconds) {
    GameObject& first = spawn();
    hit(part(first, "Torso"), 1000);
    run(1);
    ASSERT_EQ(orbs().size(), 1u);
    // A Ref becomes false once its object is destroyed, so it can be tested later where a plain
    // pointer could not.
    engine::Ref<GameObject> orb = orbs().front();

    // 590 frames are about 9.83 s after the drop; the 15 that follow bring it to 605, about 10.08
    // s, just past the limit.
    run(9 * 60 + 50);
    EXPECT_TRUE(orb) << "still there just before 10 s";
    run(15);
    EXPECT_FALSE(orb);

    // One the player picked up first leaves nothing for the timed destruction to trip over.
    GameObject& second = spawn();
    hit(part(second, "Torso"), 1000);
    run(1);
    engine.destroy(*orbs().front());
    // 11 s carries the run beyond the moment at which the timed destruction would have been due.
    run(11 * 60);
    EXPECT_TRUE(orbs().empty());
}

// The first hit leaves 90 and closes the gate. If switching the enemy off lost the pending
// reopening, the second hit would be ignored and health would stay at 90 instead of reaching 80.
TEST_F(EnemyHits, SwitchingTheEnemyOffDuringTheGateDoesNotLeaveItInvulnerable) {
    GameObject& enemy = spawn();
    run(1);
    hit(part(enemy, "Torso"), 10);
    enemy.setActive(false);  // the freeze, while the gate is closed
    run(30);
    enemy.setActive(true);
    run(1);
    hit(part(enemy, "Torso"), 10);
    EXPECT_FLOAT_EQ(healthOf(enemy).Health, 80);
}

} // namespace
} // namespace vantrel::testing
