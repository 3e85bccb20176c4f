#include "scenes/RainSceneFixture.h"

#include "combat/FPInput.h"
#include "combat/FPPlayerDamageHandler.h"
#include "missions/EnemyBodyPart.h"
#include "missions/EnemyHealth.h"
#include "missions/Timer.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/SimpleCrosshair.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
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

    ChapterTable::find(0)->setSelectedLevel(3);
    manager().RestartLevel();
    runFrames(1);
    run(1);
    ASSERT_NE(level().gameObject().findChild("MissionClock"), nullptr);
    EXPECT_EQ(find("ClockLabel").getComponent<engine::Text>()->text.substr(0, 3), "02:");
}

TEST_F(RainScene, TheWorldIsTheScenesOwnNotItsServicesObject) {
    playChapter0(0);
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine);
    engine.destroy(find("SceneServices"));
    runUntilArmed();
    EXPECT_EQ(engine::PhysicsWorld::of(engine), world);
    EXPECT_NEAR(player().transform().position().y, 0.0f, 0.2f) << "the player still stands on the floor";
}

TEST_F(RainScene, RestartingBuildsTheSceneAgainWithAFreshWorldAndLeavingItTakesTheWorldAlong) {
    playChapter0(0);
    manager().RestartLevel();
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

TEST_F(RainScene, EnemyShotsReachThePlayersHealthAndItsReadOut) {
    playChapter0(0);
    runUntilArmed();
    player().sendMessage("Damage", 10.0f);
    runFrames(1);
    EXPECT_FLOAT_EQ(player().getComponent<engine::fps::PlayerEventHandler>()->health, 90.0f);
    // The read-out shows the health from before the hit.
    EXPECT_EQ(find("HealthLabel").getComponent<engine::Text>()->text, "100");
}

} // namespace
} // namespace vantrel::testing
