/*
 * Loads the chapter's scene level by level and checks what a player would find there: enemies,
 * weapons, clock, panels, line of sight, and reactions to damage. A test stores its choices first,
 * then calls playChapter0, which runs one frame, and mostly runUntilArmed, which carries on to the
 * point where controls and weapons work. From there it acts through taps, held buttons or damage
 * messages, steps a few frames and reads the scene's objects. Scene changes are followed by at
 * least one stepped frame before their outcome is read.
 */
#include "scenes/RainSceneFixture.h"

#include "combat/FPInput.h"
#include "combat/FPPlayerDamageHandler.h"
#include "missions/EnemyBodyPart.h"
#include "missions/EnemyHealth.h"
#include "missions/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Camera.h"
#include "platform/kits/ai/EnemyHitRecord.h"
#include "platform/core/Scene.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/SimpleCrosshair.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/ChapterContent.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

class RainScene : public RainSceneFixture {};

TEST_F(RainScene, BuildsEveryLevelOfItsContentWithThePlayerOffUntilTheLevelPlacesIt) {
    playChapter0(0);
    ASSERT_EQ(engine.scenes().active().name(), rainScene);
    EXPECT_EQ(manager().GameLevels.size(), 10u);
    EXPECT_NE(engine::PhysicsWorld::of(engine), nullptr) << "the scene brings its physics world";
    // The manager's first frame switched level 0 on and placed the player at its spawn.
    EXPECT_TRUE(manager().GameLevels[0]->activeSelf());
    EXPECT_FALSE(manager().GameLevels[1]->activeSelf());
    EXPECT_TRUE(player().activeSelf());
    EXPECT_NEAR(player().transform().position().z, -32.0f, 0.01f);
    // One frame has run so far, so the delays that runUntilArmed waits out still lie ahead.
    EXPECT_FALSE(player().getComponent<FPInput>()->enabled()) << "no control before the first stage";
    EXPECT_EQ(find("PlayerCamera").tag(), "MainCamera");
}

TEST_F(RainScene, TheFirstStageSpawnsItsEnemiesAndPlayBeginsWithThePistolInHand) {
    playChapter0(0);
    runUntilArmed();
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(livingEnemies().size(), 2u);
    for (engine::GameObject* enemy : livingEnemies()) {
        EXPECT_EQ(enemy->tag(), "Enemy");
        const auto* body = enemy->getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic()) << "automatic fire and grenades need a dynamic body";
        // The flag tells the two hit shapes apart, which is how a head shot can be treated
        // differently from a body shot.
        EXPECT_FALSE(enemy->findChild("Head")->getComponent<EnemyBodyPart>()->BodyShot);
        EXPECT_TRUE(enemy->findChild("Body")->getComponent<EnemyBodyPart>()->BodyShot);
    }
    EXPECT_TRUE(player().getComponent<FPInput>()->enabled());
    EXPECT_TRUE(player().getComponent<engine::fps::SimpleCrosshair>()->enabled());
    EXPECT_TRUE(find("PlayerController").activeSelf()) << "the on-screen controls come on with play";
    const auto* weapons = player().getComponent<engine::fps::WeaponHandler>();
    ASSERT_EQ(weapons->weapons().size(), 3u) << "pistol, rifle and grenade thrower, the other models gone";
    EXPECT_EQ(weapons->currentSlot(), 1);
    // The first weapon model under the camera is the rifle: FPInput's placements move it.
    EXPECT_EQ(find("PlayerCamera").child(0).name().rfind("2 Rifle", 0), 0u);
}

TEST_F(RainScene, TheCarriedWeaponsAreTheOnesStoredByTheShop) {
    // Both guns are stored before the scene loads, as a choice made in the shop would be. The
    // digit that opens each expected model name is the slot it is looked up in.
    Vantrel_GameConstants::setGunPistol(2);
    Vantrel_GameConstants::setGunAssault(5);
    playChapter0(0);
    runUntilArmed();
    const auto* weapons = player().getComponent<engine::fps::WeaponHandler>();
    ASSERT_EQ(weapons->weapons().size(), 3u);
    EXPECT_EQ(weapons->weaponInSlot(1)->gameObject().name(), "1 Pistol MPK-1");
    EXPECT_EQ(weapons->weaponInSlot(2)->gameObject().name(), "2 Rifle XMP-56");
}

TEST_F(RainScene, OnlyALevelThatCarriesTheClockShowsIt) {
    playChapter0(0);
    run(1);
    EXPECT_EQ(find("ClockLabel").getComponent<engine::Text>()->text, "") << "level 0 has no clock";

    // The restart takes its level from the chapter table, so the new selection has to be stored
    // before RestartLevel is called.
    ChapterTable::find(0)->setSelectedLevel(3);
    manager().RestartLevel();
    runFrames(1);
    run(1);
    ASSERT_NE(level().gameObject().findChild("MissionClock"), nullptr);
    // Just the minutes are compared, so 02:59 and 02:58 both pass and the exact frame does not
    // matter. An empty label gives an empty substring and fails the check without throwing.
    EXPECT_EQ(find("ClockLabel").getComponent<engine::Text>()->text.substr(0, 3), "02:");
}

TEST_F(RainScene, TheWorldIsTheScenesOwnNotItsServicesObject) {
    playChapter0(0);
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine);
    engine.destroy(find("SceneServices"));
    // These seconds of play give the destruction time to take effect. Had the floor's physics gone
    // with the services object, the player would no longer be standing near height 0 by the end.
    runUntilArmed();
    EXPECT_EQ(engine::PhysicsWorld::of(engine), world);
    EXPECT_NEAR(player().transform().position().y, 0.0f, 0.2f) << "the player still stands on the floor";
}

TEST_F(RainScene, RestartingBuildsTheSceneAgainWithAFreshWorldAndLeavingItTakesTheWorldAlong) {
    playChapter0(0);
    manager().RestartLevel();
    // The restarted scene is looked at after one more frame, and manager() is called again below
    // because the manager belongs to the scene that was replaced.
    runFrames(1);
    EXPECT_EQ(engine.scenes().active().name(), rainScene);
    EXPECT_NE(engine::PhysicsWorld::of(engine), nullptr) << "one world per engine: the old one went with its scene";
    manager().JumpToMainMenu();
    runFrames(1);
    EXPECT_EQ(engine.scenes().active().name(), "VantrelMainMenu");
    EXPECT_EQ(engine::PhysicsWorld::of(engine), nullptr) << "the chapter's world ends with its scene";
}

TEST_F(RainScene, ThePauseControlPausesAndResumesTheMission) {
    playChapter0(0);
    runUntilArmed();
    // The same control both opens and closes the panel, so this test taps it twice, with two
    // frames after each tap for the press to be handled and the panel to switch.
    controls().tapButton("Pause");
    runFrames(2);
    EXPECT_TRUE(manager().LevelPause->activeSelf());
    EXPECT_FALSE(find("PlayerController").activeSelf()) << "the on-screen controls go while a panel is up";
    controls().tapButton("Pause");
    runFrames(2);
    EXPECT_FALSE(manager().LevelPause->activeSelf());
    EXPECT_TRUE(find("PlayerController").activeSelf());
}

TEST_F(RainScene, ThePausePanelsButtonsReachTheManager) {
    playChapter0(0);
    runUntilArmed();
    controls().tapButton("Pause");
    runFrames(2);
    // The taps aim at fixed points in reference pixels: this one is the resume button, and the one
    // at height 380 leads to the main menu. Both have to move along if the panel's layout changes.
    tap({960, 600});
    EXPECT_FALSE(manager().LevelPause->activeSelf()) << "resume";
    EXPECT_TRUE(player().getComponent<FPInput>()->enabled());

    controls().tapButton("Pause");
    runFrames(2);
    tap({960, 380});
    runFrames(1);
    EXPECT_EQ(engine.scenes().active().name(), "VantrelMainMenu");
    EXPECT_TRUE(find("ChapterMap").activeSelf()) << "the menu opens on the chapter map";
    EXPECT_FALSE(find("MenuFront").activeSelf());
    EXPECT_EQ(raw().getInt(PrefKeys::gamePlayToWeaponScreen), 0) << "the flag is spent on that one return";
}

// From the player's eye at the start of a level: how many of the first stage's enemies are in the
// picture, and how many of those nothing hides.
struct FirstSight {
    // Each count is a part of the one before it, so inClearSight <= inPicture <= enemies. An enemy
    // outside the picture is never tested for clear sight.
    std::size_t enemies = 0;
    std::size_t inPicture = 0;
    std::size_t inClearSight = 0;
};

TEST_F(RainScene, EveryLevelStartsFacingItsFirstEnemiesWithOneInClearSight) {
    for (int levelIndex = 0; levelIndex < ChapterContent::maxLevels; ++levelIndex) {
        playChapter0(levelIndex);
        // Stops just after the first stage has spawned and short of the wait in runUntilArmed, so
        // the camera still looks the way the level placed it.
        run(ForestLevelScript::firstStageDelaySeconds + 0.1f);
        ASSERT_NE(stage(), nullptr) << "level " << levelIndex;
        // The eye, camera and world are fetched inside the loop because each level loads the scene
        // again and replaces them.
        const engine::GameObject& eye = find("PlayerCamera");
        const auto* camera = eye.getComponent<engine::Camera>();
        const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine);
        const engine::Screen screen = engine.screen();
        FirstSight sight;
        for (engine::GameObject* enemy : livingEnemies()) {
            ++sight.enemies;
            const engine::Vec3 chest = enemy->transform().position() + engine::Vec3{0, 1.2f, 0};
            const engine::Vec3 p = camera->worldToScreenPoint(chest);
            // A depth of 0 or less lies behind the camera, where the projected x and y mean
            // nothing. Points exactly on the border count as outside.
            if (p.z <= 0 || p.x <= 0 || p.x >= static_cast<float>(screen.width) || p.y <= 0 ||
                p.y >= static_cast<float>(screen.height)) {
                continue;
            }
            ++sight.inPicture;
            const engine::Vec3 from = eye.transform().position();
            // The ray ends at the chest, so nothing behind the enemy can count. The loop relies on
            // the hits coming nearest first: the first one that is not the player decides.
            for (const engine::RaycastHit& hit : world->raycastAll(from, chest - from, (chest - from).length())) {
                // The ray starts at the eye, inside the player, whose own shapes must not pass for
                // cover.
                if (hit.object->root().name() == "Player") {
                    continue;
                }
                // Hits land on child shapes such as the head or body, so the root is what is
                // compared. A crate or wall in front adds 0, and the break keeps the enemy behind
                // it from being counted after all.
                sight.inClearSight += &hit.object->root() == enemy ? 1 : 0;
                break;
            }
        }
        // Doubling avoids a fraction: 1 of 2 passes (2 >= 2), 1 of 3 fails (2 < 3). With no
        // enemies this check would pass as 0 >= 0, and the next one would fail.
        EXPECT_GE(sight.inPicture * 2, sight.enemies) << "level " << levelIndex << ": most of them in the picture";
        EXPECT_GE(sight.inClearSight, 1u) << "level " << levelIndex << ": one of them in clear sight";
    }
}

TEST_F(RainScene, ThePistolInHandIsAModelOfPartsThatFlashesWhenItFires) {
    playChapter0(0);
    runUntilArmed();
    const auto* weapons = player().getComponent<engine::fps::WeaponHandler>();
    engine::GameObject& pistol = weapons->weaponInSlot(1)->gameObject();
    engine::GameObject* model = pistol.findChild("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_GE(model->getComponentsInChildren<engine::MeshRenderer>().size(), 5u)
        << "receiver, barrel, grip, magazine and sights at least";
    engine::GameObject* flash = model->findChild("MuzzleFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->activeSelf());
    const int loaded = weapons->weaponInSlot(1)->loadedRounds;
    controls().setButtonHeld(engine::touch::names::fire, true);
    runFrames(2);
    controls().setButtonHeld(engine::touch::names::fire, false);
    // Fatal, because the flash below proves nothing unless a round has left the pistol.
    ASSERT_LT(weapons->weaponInSlot(1)->loadedRounds, loaded) << "a round went";
    EXPECT_TRUE(flash->activeSelf()) << "and the muzzle flashed";
    run(0.2f);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(RainScene, EnemiesAreAnimatedFiguresThatReactToHitsAndDieByWhereTheyWereStruck) {
    playChapter0(0);
    runUntilArmed();
    // The list is taken once and kept: livingEnemies leaves out the dead, so asking again after
    // the first kill would shift the second enemy to index 0.
    const std::vector<engine::GameObject*> enemies = livingEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (engine::GameObject* enemy : enemies) {
        const engine::GameObject* figure = enemy->findChild("Figure");
        ASSERT_NE(figure, nullptr);
        EXPECT_NE(figure->getComponent<engine::Animator>(), nullptr);
        EXPECT_EQ(enemy->findChild("Head")->getComponent<engine::MeshRenderer>(), nullptr)
            << "the hit shapes are invisible: the figure is what shows";
    }
    struct Case {
        const char* part;
        const char* death;
    };
    const Case cases[] = {{"Head", "death_head"}, {"Body", "death_body"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].part);
        engine::GameObject& enemy = *enemies[i];
        const auto& animator = *enemy.findChild("Figure")->getComponent<engine::Animator>();
        engine::ai::EnemyHitRecord record;
        record.damage = 10;
        // The message starts at the part that was struck and climbs to the enemy's root, so the
        // part is what leads to the matching death clip.
        enemy.findChild(cases[i].part)->sendMessageUpwards(engine::ai::applyDamageMessage, std::any(record));
        runFrames(2);
        // With a start position of 0, rfind can match at the very beginning or not at all, which
        // makes this a prefix test: any clip named "hit_..." gives 0.
        EXPECT_EQ(animator.currentState().rfind("hit_", 0), 0u) << animator.currentState();
        // Past the health gate, then a blow that kills.
        run(0.5f);
        record.damage = 1000;
        enemy.findChild(cases[i].part)->sendMessageUpwards(engine::ai::applyDamageMessage, std::any(record));
        runFrames(2);
        EXPECT_EQ(animator.currentState(), cases[i].death);
        // The height of the up vector is the cosine of the tilt, so 0.99 allows the root to lean
        // by about 8 degrees.
        EXPECT_GT(enemy.transform().up().y, 0.99f) << "the clip lays the figure down, not a tipped-over root";
    }
}

TEST_F(RainScene, EnemyShotsReachThePlayersHealthAndItsReadOut) {
    playChapter0(0);
    runUntilArmed();
    // Sends the damage message straight to the player, so the result does not hang on an enemy's
    // aim. A full 100 less 10 leaves the 90 expected below.
    player().sendMessage("Damage", 10.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(player().getComponent<engine::fps::PlayerEventHandler>()->health, 90.0f);
    // The damage handler writes the health from before the hit; the HUD then shows the health in play.
    EXPECT_EQ(find("HealthLabel").getComponent<engine::Text>()->text, "90");
}

} // namespace
} // namespace vantrel::testing
