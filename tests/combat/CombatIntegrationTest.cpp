/*
 * Drives a whole chapter scene through simulated touches and buttons, so that input, weapon
 * handling, bullets, enemy health and stage progress are checked against one another. The fixture
 * first stores the weapon choices and sets the callbacks that build the player, and a test then
 * loads the chapter. From there a test swipes or holds a button, steps frames, and reads the
 * outcome from the player's events, the head's damage records and the stage objects. One test
 * follows a rifle kill into the next stage, the other follows the grenade button out of a frozen
 * scene.
 */
#include "combat/FPInput.h"
#include "combat/FPWeaponHandler.h"
#include "combat/GunSwipeTouchScript.h"
#include "combat/PlayerBulletHitHandler.h"
#include "combat/PlayerGunCheckPlayerScript.h"
#include "missions/ChapterSceneFixture.h"
#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/Vantrel_GameScoreManagerScript.h"
#include "platform/core/Messages.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/kits/ai/EnemyHitRecord.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/fps/GrenadeThrower.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/TimeUtility.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchInput.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;
using vantrel::FPInput;
namespace names = engine::touch::names;

// What reaches an enemy's head.
class HeadRecords : public engine::Behaviour {
public:
    // The handler is bound to the message name, so only damage sent as ApplyDamage is recorded.
    static void declareMessages(engine::Messages<HeadRecords>& m) { m.on("ApplyDamage", &HeadRecords::hit); }
    void hit(const engine::ai::EnemyHitRecord& record) { damages.push_back(record.damage); }
    std::vector<float> damages;
};

// The chapter scene with the game's player: FPInput, the weapon handler, the rig's pistol and
// rifle models cut down to the stored ones, the weapon swipe, and a rifle firing bullet-time
// bullets that carry the game's hit additions. Enemies have a head and a torso to strike.
class CombatIntegration : public vantrel::testing::ChapterSceneFixture {
protected:
    engine::touch::TouchInput& kit = engine::touch::TouchInput::install(engine);
    // The result of find is dereferenced unchecked, so an input source has to exist by the time
    // this member is initialised, which happens in declaration order, after kit.
    engine::InputState& touches = engine::InputSource::find(engine)->state;
    // Filled by arm, like the three references below, so a test may use them only once the player
    // has been armed.
    engine::Ref<GameObject> eye;
    engine::Ref<engine::fps::Weapon> rifle;
    engine::Ref<engine::fps::Weapon> pistol;
    engine::Ref<vantrel::GunSwipeTouchScript> swipe;

    void SetUp() override {
        ChapterSceneFixture::SetUp();
        // These settings have to be in place before a test calls loadChapter. The two stored
        // indices decide which models are expected to survive: pistol 1 and rifle 0.
        withPhysics = true;
        stageSlots = {1, 1, 1};
        enemyTemplateCount = 1;
        vantrel::Vantrel_GameConstants::setGunPistol(1);
        vantrel::Vantrel_GameConstants::setGunAssault(0);
        addPlayerInput = [](GameObject& player) { player.addComponent<FPInput>(); };
        armPlayer = [this](GameObject& player) { arm(player); };
    }

    void arm(GameObject& player) {
        engine::Scene& s = player.scene();
        eye = &player.child(0);
        auto& handler = player.addComponent<vantrel::FPWeaponHandler>();
        handler.weaponParent = eye;
        handler.aim = eye;
        // The models wait at the eye's pose and are moved under it.
        GameObject& rack = s.createObject("GunRack", &player);
        rack.transform().setLocalPosition(eye->transform().localPosition());
        auto& set = player.addComponent<vantrel::PlayerGunCheckPlayerScript>();
        set.playerGunSpawn = eye;
        GameObject& bullet = bulletTemplate(s);
        // Two models of each kind give the stored one a rival to be dropped: of the five models on
        // the rack, three are expected to end up under the eye.
        for (int i = 0; i < 2; ++i) {
            auto& p = s.createObject("1 Pistol" + std::to_string(i), &rack).addComponent<engine::fps::Weapon>();
            p.automatic = false;
            set.PistolGun.emplace_back(&p.gameObject());
            auto& r = s.createObject("2 Rifle" + std::to_string(i), &rack).addComponent<engine::fps::Weapon>();
            r.projectile = &bullet;
            set.AssaultGuns.emplace_back(&r.gameObject());
        }
        // The indices repeat the values stored in SetUp. Changing one without the other leaves the
        // reference on a model that is not kept.
        pistol = set.PistolGun[1]->getComponent<engine::fps::Weapon>();
        rifle = set.AssaultGuns[0]->getComponent<engine::fps::Weapon>();
        set.Gernade = &s.createObject("3 Thrower", &rack).addComponent<engine::fps::GrenadeThrower>().gameObject();

        GameObject& hud = s.createObject("WeaponSwipe", s.find("Canvas"));
        swipe = &hud.addComponent<vantrel::GunSwipeTouchScript>();
        swipe->player = &player;
        // The stored pistol index is 1, so at least two pistol icons are needed for it to have
        // one.
        for (int i = 0; i < 2; ++i) {
            swipe->pistal.emplace_back(&s.createObject("PistolIcon" + std::to_string(i), &hud));
            swipe->riffle.emplace_back(&s.createObject("RifleIcon" + std::to_string(i), &hud));
        }
    }

    GameObject& bulletTemplate(engine::Scene& s) {
        GameObject& bullet = s.createObject("RifleBullet");
        // The bullet, the blood and the hole are templates. They stay inactive so that the
        // originals take no part in the scene.
        bullet.setActive(false);
        bullet.addComponent<engine::bullettime::Bullet>().speed = 200;
        auto& hits = bullet.addComponent<vantrel::PlayerBulletHitHandler>();
        GameObject& blood = s.createObject("Blood");
        blood.setActive(false);
        hits.BloodParticles = &blood;
        GameObject& hole = s.createObject("Hole");
        hole.setActive(false);
        hits.bullet_hole = &hole;
        return bullet;
    }

    engine::fps::PlayerEventHandler& events() { return *scene.player->getComponent<engine::fps::PlayerEventHandler>(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The step comes first so that it sees the input a test has just entered; beginFrame
            // then moves the touches on to their next phase.
            engine.step(frame);
            touches.beginFrame();
        }
    }
    void swipeRight() {
        // A level drag of 200 pixels. The finger is seen down, moving and lifted in separate
        // frames, and the extra last frame lets the ended touch go away.
        touches.beginTouch(0, {1500, 900});
        frames(1);
        touches.moveTouch(0, {1600, 900});
        frames(1);
        touches.endTouch(0, {1700, 900});
        frames(2);
    }
};

TEST_F(CombatIntegration, TheRifleKillsAStageEnemyWithRandomHitsAndTheStageAdvancesOnce) {
    choose(0, 0);
    loadChapter();
    GameObject* templateHead = scene.enemyTemplates[0]->findChild("Head");
    ASSERT_NE(templateHead, nullptr);
    // Added to the template before the stage spawns, so that the spawned enemy's head carries a
    // recorder of its own, which is fetched further down.
    templateHead->addComponent<HeadRecords>();
    runUntilPlay();
    // The input selects the pistol half a second after its first frame, so 0.6 s is enough for
    // that change to be made.
    frames(static_cast<int>(0.6f / frame));
    EXPECT_EQ(eye->childCount(), 3u) << "rifle, pistol and thrower kept";
    EXPECT_EQ(&eye->child(0), &rifle->gameObject());
    EXPECT_EQ(events().SetWeapon.argument(), FPInput::pistolSlot);
    EXPECT_TRUE(pistol->gameObject().activeSelf());

    swipeRight();
    EXPECT_EQ(events().SetWeapon.argument(), FPInput::assaultSlot);
    EXPECT_TRUE(rifle->gameObject().activeSelf());
    EXPECT_TRUE(swipe->pos2->activeSelf());
    EXPECT_FALSE(swipe->pos1->activeSelf());

    const std::vector<GameObject*> enemies = spawned(stage(0));
    ASSERT_EQ(enemies.size(), 1u);
    GameObject& enemy = *enemies.front();
    const auto& hits = enemy.findChild("Head")->getComponent<HeadRecords>()->damages;
    eye->transform().lookAt(enemy.findChild("Head")->transform().position());
    // The head-shot count is static and may not start at zero, so the test compares the
    // difference.
    const int headShotsBefore = vantrel::Vantrel_GameScoreManagerScript::HeadShoot;

    kit.controls().setButtonHeld(names::fire, true);
    bool checkedFirst = false;
    // Stops at the kill or after 180 frames, so a rifle that never hits fails the checks below
    // instead of looping forever.
    for (int i = 0; i < 180 && healthOf(enemy) > 0; ++i) {
        frames(1);
        // Health can be compared with a single record only while exactly one hit has arrived;
        // after a second one it would reflect the sum of both.
        if (!checkedFirst && hits.size() == 1) {
            EXPECT_FLOAT_EQ(healthOf(enemy), 100 - hits.front()) << "the first hit goes through the gate";
            checkedFirst = true;
        }
    }
    ASSERT_TRUE(checkedFirst);
    EXPECT_FLOAT_EQ(healthOf(enemy), 0);
    frames(60);  // the dead body takes more rounds
    kit.controls().setButtonHeld(names::fire, false);
    frames(2);

    // Two hits take at most 98 and leave 2 health, so a third is always needed.
    ASSERT_GE(hits.size(), 3u) << "100 health takes three hits of at most 49";
    for (float d : hits) {
        EXPECT_TRUE(d >= 30 && d <= 49 && std::floor(d) == d) << d;
    }
    // Hits on the dead body count here and in the records alike, whereas the kill itself is
    // counted once.
    EXPECT_EQ(vantrel::Vantrel_GameScoreManagerScript::HeadShoot - headShotsBefore, static_cast<int>(hits.size()));
    EXPECT_LT(rifle->loadedRounds, 30);
    EXPECT_EQ(pistol->loadedRounds, 30) << "the rifle fired, not the pistol";
    EXPECT_EQ(stage(0).levelEnemyCount, 1) << "the kill is reported once";
    EXPECT_EQ(playing().LevelTriggerCounter, 2);
    EXPECT_TRUE(stage(1).gameObject().activeSelf());
}

TEST_F(CombatIntegration, TheGrenadeButtonBringsAFrozenStageBackAndRepeatsInRealTime) {
    choose(0, 0);
    loadChapter();
    runUntilPlay();
    frames(static_cast<int>(0.6f / frame));
    int grenadeAsks = 0;
    // Refusing the change keeps SetWeapon from becoming active, so the next ask reaches this
    // condition again.
    events().SetWeapon.addStartCondition(*scene.manager, [&](int slot) {
        grenadeAsks += slot == FPInput::grenadeSlot ? 1 : 0;
        return false;
    });
    GameObject& enemy = *spawned(stage(0)).front();
    // Puts the scene into the state that the grenade button has to undo: enemies inactive and
    // scaled time standing still.
    auto freeze = [&] {
        scene.manager->DeactiveEnemy();
        engine::fps::TimeUtility::setTimeScale(engine, 0);
    };

    freeze();
    ASSERT_FALSE(enemy.activeSelf());
    kit.controls().setButtonHeld(names::grenade, true);
    frames(3);
    kit.controls().setButtonHeld(names::grenade, false);
    EXPECT_EQ(grenadeAsks, 3) << "one per held frame";
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);

    freeze();
    // With frames of 1/60 s, 0.2 s is twelve frames, so held frames 1, 2 and 3 repeat in frames
    // 13, 14 and 15. These eight end at frame 11, before the first repeat, and the next four end
    // at 15.
    frames(8);
    EXPECT_EQ(grenadeAsks, 3);
    EXPECT_FALSE(enemy.activeSelf());
    frames(4);  // 0.2 s of real time after each held frame, at a time scale of 0
    EXPECT_EQ(grenadeAsks, 6) << "each held frame's routine repeats once";
    EXPECT_TRUE(enemy.activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1);
}

} // namespace
