/*
 * Checks PlayerBulletAddScript, which shows the loaded rounds, freezes the mission once when spare
 * ammunition runs low, refills the inventory and opens pausing popups. SetUp builds a small scene
 * by hand and links the player through its damage handler to the mission manager, and from there
 * to a level, a stage and one enemy. The tests write ammunition counts into the player's event
 * handler, step a frame and read the label, the enemy's active state and the time scale. The
 * display starts disabled, and tests that need it enable it themselves.
 */
#include "combat/FPPlayerDamageHandler.h"
#include "missions/ForestLevelManagerScript.h"
#include "missions/ForestLevelScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "missions/Vantrel_LevelSceneManagerScript.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using engine::GameObject;
using engine::fps::Inventory;
using engine::fps::makeUnitType;

constexpr float ammoDisplayFrame = 1.0f / 60.0f;

// The player with the kit's components and the ammunition display (disabled, as the scene has
// it), the scene's inventory of ammunition kinds, and a mission manager whose current stage has
// spawned one enemy, so the freeze can be seen on it.
class AmmoDisplay : public ::testing::Test {
protected:
    engine::Engine engine;
    // Plain pointers to objects that the engine creates. SetUp fills them and they are not owned
    // here.
    Inventory* sceneKinds = nullptr;
    Inventory* carried = nullptr;
    engine::fps::PlayerEventHandler* events = nullptr;
    PlayerBulletAddScript* ammo = nullptr;
    engine::Text* label = nullptr;
    GameObject* enemy = nullptr;
    // The rifle and pistol kinds are separate but share one name, so a refill that stopped at the
    // first match would leave the other empty and fail the AddAmmo test.
    engine::fps::UnitType rifle = makeUnitType("Bullet");
    engine::fps::UnitType pistol = makeUnitType("Bullet");
    engine::fps::UnitType grenade = makeUnitType("GrenadeThrower");
    engine::fps::UnitType flare = makeUnitType("Flare");

    void SetUp() override {
        sceneKinds = &engine.createObject("SceneInventory").addComponent<Inventory>();
        sceneKinds->unitBanks = {{rifle, 0, -1}, {grenade, 0, -1}, {pistol, 0, -1}, {flare, 0, -1}};

        GameObject& managerObject = engine.createObject("LevelManager");
        // Switched off before its scripts are added and never switched on, so the level and stage
        // beneath it stay as wired here and start nothing by themselves.
        managerObject.setActive(false);
        auto& manager = managerObject.addComponent<ForestLevelManagerScript>();
        GameObject& levelObject = engine.createObject("Level0", &managerObject);
        auto& level = levelObject.addComponent<ForestLevelScript>();
        GameObject& stageObject = engine.createObject("Stage0", &levelObject);
        auto& stage = stageObject.addComponent<levelTriggerObjectScript>();
        manager.GameLevels.emplace_back(&levelObject);
        level.LevelTriggers.emplace_back(&stageObject);
        // The counter runs one ahead of the stage index: 1 means that stage 0 is the current one.
        level.LevelTriggerCounter = 1;
        enemy = &engine.createObject("Enemy");
        stage.EnemySpawn.emplace_back(enemy);

        GameObject& player = engine.createObject("Player");
        // The player stays inactive while its components are added and linked. When it is
        // activated at the end, the handler already has its manager, the display has its label,
        // and the display is disabled.
        player.setActive(false);
        events = &player.addComponent<engine::fps::PlayerEventHandler>();
        events->currentWeaponAmmoCount = 30;
        events->currentWeaponClipCount = 90;
        carried = &player.addComponent<Inventory>();
        player.addComponent<FPPlayerDamageHandler>().GLMS = &manager;
        ammo = &player.addComponent<PlayerBulletAddScript>();
        label = &engine.createObject("AmmoLabel").addComponent<engine::Text>();
        ammo->AmmoAmountText = label;
        ammo->setEnabled(false);
        player.setActive(true);
    }

    void step() {
        engine.step(ammoDisplayFrame);
    }
    // The spare rounds are held in currentWeaponClipCount and the loaded ones in
    // currentWeaponAmmoCount. The step gives the display a frame in which to see the new value.
    void spareAmmo(int rounds) {
        events->currentWeaponClipCount = rounds;
        step();
    }
    bool frozen() const { return !enemy->activeSelf(); }
    float timeScale() { return engine.time().timeScale(); }
};

// The limit lies between 21 and 20 spare rounds: 21 changes nothing, 20 freezes. CheckB1 then
// turns false and blocks further freezes, so 5 and 0 rounds leave the revived enemy and the time
// scale alone.
TEST_F(AmmoDisplay, RunningLowFreezesTheStageOnce) {
    ammo->setEnabled(true);
    spareAmmo(21);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(timeScale(), 1.0f);

    spareAmmo(20);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(ammo->CheckB1);

    // The player brings them back (the grenade button, or pause and resume).
    enemy->setActive(true);
    engine.time().setTimeScale(1);
    spareAmmo(5);
    spareAmmo(0);
    EXPECT_FALSE(frozen());
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(AmmoDisplay, NothingFreezesBeforeTheDisplayIsEnabled) {
    spareAmmo(3);
    EXPECT_FALSE(frozen());
    EXPECT_TRUE(ammo->CheckB1);
    EXPECT_EQ(label->text, "");

    // The count is still 3 and CheckB1 still true, so the first frame after enabling freezes the
    // stage without a new change in ammunition.
    ammo->setEnabled(true);
    step();
    EXPECT_TRUE(frozen());
}

TEST_F(AmmoDisplay, TheLabelShowsTheLoadedRoundsAfterTwoSpaces) {
    ammo->setEnabled(true);
    step();
    EXPECT_EQ(label->text, "  30");
    events->currentWeaponAmmoCount = 0;
    step();
    EXPECT_EQ(label->text, "  0");
}

TEST_F(AmmoDisplay, RegistersWithThePlayerWhileEnabled) {
    // Registration follows setEnabled at once; no frame has to pass in between.
    EXPECT_FALSE(events->isRegistered(*ammo));
    ammo->setEnabled(true);
    EXPECT_TRUE(events->isRegistered(*ammo));
    ammo->setEnabled(false);
    EXPECT_FALSE(events->isRegistered(*ammo));
}

TEST_F(AmmoDisplay, AddAmmoFillsEveryBulletBankAndNothingElse) {
    // AddAmmo gives 1500 rounds: the rifle goes from 10 to 1510, as a capacity of -1 sets no limit
    // here, while the pistol stops at its 400. The flare has a bank but another name and stays at
    // 0.
    carried->unitBanks = {{rifle, 10, -1}, {pistol, 0, 400}, {flare, 0, -1}};
    ammo->AddAmmo();
    EXPECT_EQ(carried->unitCount(rifle), 1510);
    EXPECT_EQ(carried->unitCount(pistol), 400) << "the bank's capacity holds";
    EXPECT_EQ(carried->unitCount(flare), 0);
    EXPECT_EQ(carried->unitCount(grenade), 0);

    // The player carries no grenade bank at this point, so the call has to work without one.
    ammo->AddGernade();
    EXPECT_EQ(carried->unitCount(grenade), 1);
    EXPECT_EQ(carried->unitCount(rifle), 1510);
}

TEST_F(AmmoDisplay, PopupsPauseAndTheResumeButtonRestoresTime) {
    auto& popups = engine.createObject("Popups").addComponent<Vantrel_LevelSceneManagerScript>();
    ammo->ShowBulletPopup();
    EXPECT_EQ(timeScale(), 0.0f);
    // Time must run again before the second popup; otherwise the last check would pass on the
    // pause left by the first one.
    popups.ResumeLevelPopup();
    EXPECT_EQ(timeScale(), 1.0f);
    ammo->ShowHealthPopup();
    EXPECT_EQ(timeScale(), 0.0f);
}

} // namespace
} // namespace vantrel
