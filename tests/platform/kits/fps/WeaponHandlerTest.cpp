/*
 * Checks the weapon handler from the player's events to the weapons: switching by slot, firing at
 * a steady rate, reloading from the inventory and throwing grenades. A weapon has to be brought
 * into hand through SetWeapon before Attack or Reload acts on it, which wield() does along with
 * the frame that finishes the switch. Loaded rounds live in the weapon and spare rounds in the
 * inventory under the weapon's unit type, while the event handler carries the counts shown for the
 * weapon in hand. Many expectations are frame counts, so they depend on the fixture's 1/60 s step.
 */
#include "FpsFixture.h"

#include "platform/kits/fps/GrenadeProjectile.h"
#include "platform/kits/fps/GrenadeThrower.h"

#include <cmath>

using engine::GameObject;
using engine::Vec3;
using engine::fps::GrenadeProjectile;
using engine::fps::GrenadeThrower;
using engine::fps::UnitType;
using engine::fps::Weapon;
using engine::fps::makeUnitType;

namespace {
class FpsWeapons : public fpstest::FpsTest {
protected:
    UnitType bullets = makeUnitType("Bullet");
    UnitType pistolRounds = makeUnitType("Bullet");  // same name, its own bank

    Weapon& pistol = weapon("Pistol", pistolRounds);
    Weapon& rifle = weapon("Rifle", bullets);

    // The 30 loaded and 45 spare bullets are the starting point for the counts below. The pistol
    // gets a different number of spares, 7, so reading the wrong bank would show.
    void SetUp() override {
        rifle.fireRate = 10;
        rifle.magazineSize = 30;
        rifle.loadedRounds = 30;
        rifle.reloadTime = 1.5f;
        projectileFor(rifle);
        inventory.giveUnits(bullets, 45);
        inventory.giveUnits(pistolRounds, 7);
    }

    void wield(int slot) {
        ASSERT_TRUE(events.SetWeapon.tryStart(slot));
        // SetWeapon stays active until the frame ends, and the event handler's ammunition counts
        // are checked after it.
        runFrames(1);
    }
};

// Answers the kit's automatic reload itself, as a game may.
class NoAutoReload : public engine::fps::WeaponHandler {
public:
    int attempts = 0;

protected:
    // Returns true to report the empty magazine as dealt with and does not call the base, so no
    // reload starts.
    bool tryAutoReload() override {
        ++attempts;
        return true;
    }
};
} // namespace

TEST_F(FpsWeapons, SetWeaponPicksBySlotShowsOnlyThatWeaponAndPublishesItsAmmunition) {
    runFrames(1);
    EXPECT_FALSE(pistol.gameObject().activeSelf()) << "nothing in hand before a switch";
    EXPECT_EQ(pistol.slot(), 1);
    EXPECT_EQ(rifle.slot(), 2);

    wield(2);
    EXPECT_EQ(handler.currentWeapon(), &rifle);
    EXPECT_TRUE(rifle.gameObject().activeSelf());
    EXPECT_FALSE(pistol.gameObject().activeSelf());
    EXPECT_EQ(events.currentWeaponAmmoCount, 30);
    EXPECT_EQ(events.currentWeaponClipCount, 45);
    EXPECT_FALSE(events.SetWeapon.active()) << "an instant switch is over by the end of the frame";
    // The argument can still be read after the event is over.
    EXPECT_EQ(events.SetWeapon.argument(), 2);

    struct Refused {
        int slot;
        const char* why;
    };
    for (const Refused r : {Refused{2, "in hand already"}, Refused{3, "no weapon there"}, Refused{-1, "no such slot"}}) {
        EXPECT_FALSE(events.SetWeapon.tryStart(r.slot)) << r.why;
    }
    wield(1);
    EXPECT_EQ(events.currentWeaponClipCount, 7) << "spare rounds of the pistol's own unit type";
}

TEST_F(FpsWeapons, ASlotFollowsTheWeaponsNamesNotWhereTheRigHoldsThem) {
    Weapon& shotgun = weapon("A Shotgun", bullets);  // added last, named first
    pistol.gameObject().setAsLastSibling();          // moving a weapon does not renumber it
    // By name it would sort before all the weapons and push each one up a slot if it were counted.
    engine.createObject("0 Flashlight", &weaponParent);  // not a weapon: takes no slot
    EXPECT_EQ(shotgun.slot(), 1);
    EXPECT_EQ(pistol.slot(), 2);
    EXPECT_EQ(rifle.slot(), 3);
    engine.destroy(pistol.gameObject());
    // No frame is stepped between the destroy and this check; the rifle moves from 3 to 2 right
    // away.
    EXPECT_EQ(rifle.slot(), 2) << "a weapon being destroyed gives up its slot at once";
    wield(2);
    EXPECT_EQ(handler.currentWeapon(), &rifle);
}

TEST_F(FpsWeapons, FiresAtItsRateWhileAttackRunsEachRoundACopyFacingTheAim) {
    rifle.recoilPitch = rifle.recoilYaw = 0;  // so the aim stays put
    rifle.transform().setLocalEulerAngles({0, 30, 0});  // a model held askew still fires at the aim
    wield(2);
    camera.setLook(90, 0);
    events.Attack.tryStart();
    // 60 frames at 10 rounds a second is a shot every 6 frames: frames 1, 7, 13 and so on to 55,
    // ten in all.
    run(1.0f);
    EXPECT_EQ(countRoots("Round"), 10) << "10 rounds a second, the first at once";
    EXPECT_EQ(rifle.loadedRounds, 20);
    EXPECT_EQ(events.currentWeaponAmmoCount, 20);

    GameObject* round = rifle.lastProjectile();
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->activeSelf()) << "the switched-off template's copy is let go";
    EXPECT_NEAR(round->transform().forward().x, 1.0f, 1e-4f) << "it faces where the player camera looks";
    // The template has no components that could move it, so the last copy is still where it was
    // released.
    EXPECT_LT(round->transform().position().distance(rifle.transform().position()), 1e-4f) << "it leaves at the muzzle";

    events.Attack.tryStop();
    run(0.5f);
    EXPECT_EQ(rifle.loadedRounds, 20) << "nothing fires once Attack stops";
}

TEST_F(FpsWeapons, KeepsItsRateOverTimeWhateverTheFrameLength) {
    struct Case {
        float rate;
        float frameLength;
    };
    // 8 a second is no whole number of frames; 100 is more than one a frame.
    for (const Case c : {Case{10, frame}, Case{8, frame}, Case{8, 1.0f / 45}, Case{100, frame}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " a second, frames of " << c.frameLength);
        engine::Engine e;
        GameObject& shooter = e.createObject("Player");
        auto& ev = shooter.addComponent<engine::fps::PlayerEventHandler>();
        GameObject& parent = e.createObject("Weapons", &shooter);
        auto& gun = e.createObject("Gun", &parent).addComponent<Weapon>();
        gun.fireRate = c.rate;
        // More rounds than 3 s of fire can use, so no reload interrupts the count.
        gun.magazineSize = gun.loadedRounds = 1000;
        shooter.addComponent<engine::fps::WeaponHandler>();
        ev.SetWeapon.tryStart(1);
        ev.Attack.tryStart();
        const int frames = static_cast<int>(3.0f / c.frameLength + 0.5f);
        for (int i = 0; i < frames; ++i) {
            e.step(c.frameLength);
        }
        // One at the first frame, then one every 1 / rate seconds up to the last frame.
        const double held = e.time().time() - c.frameLength;
        // For 8 a second at 60 frames, held is about 2.983 s, which makes 23.87 intervals, cut to
        // 23, plus the first shot: 24. The small 1e-4 keeps a product that falls just under a
        // whole number from losing a shot.
        const int expected = static_cast<int>(held * c.rate + 1e-4) + 1;
        EXPECT_EQ(1000 - gun.loadedRounds, expected);
    }
}

TEST_F(FpsWeapons, ASemiAutomaticWeaponFiresOncePerPull) {
    rifle.automatic = false;
    wield(2);
    for (int pull = 0; pull < 3; ++pull) {
        events.Attack.tryStart();
        // Half a second would let an automatic rifle at this rate fire five rounds; here each pull
        // costs one, so 30 becomes 27.
        run(0.5f);
        events.Attack.tryStop();
        // A frame with the trigger released separates the pulls, so the handler can see each as a
        // new one.
        runFrames(1);
    }
    EXPECT_EQ(rifle.loadedRounds, 27);
}

TEST_F(FpsWeapons, ReloadTakesItsTimeAndFillsTheMagazineFromTheSpareRounds) {
    wield(2);
    rifle.loadedRounds = 5;
    ASSERT_TRUE(events.Reload.tryStart());
    events.Attack.tryStart();
    // 89 frames, one short of the 90 that make up 1.5 s, so the next single frame completes the
    // reload.
    run(1.5f - frame);
    EXPECT_EQ(rifle.loadedRounds, 5) << "no rounds, and no firing, before the reload time";
    EXPECT_TRUE(events.Reload.active());
    runFrames(1);
    EXPECT_FALSE(events.Reload.active());
    events.Attack.tryStop();
    EXPECT_EQ(rifle.loadedRounds, 29) << "refilled to 30, and the held trigger fired at once";
    // Filling from 5 to 30 takes 25 of the 45 spares. The round fired afterwards comes from the
    // magazine and leaves this count alone.
    EXPECT_EQ(inventory.unitCount(bullets), 20);
    EXPECT_EQ(events.currentWeaponClipCount, 20);

    rifle.loadedRounds = rifle.magazineSize;
    EXPECT_FALSE(events.Reload.tryStart()) << "refused with a full magazine";
    rifle.loadedRounds = 0;
    ASSERT_TRUE(events.Reload.tryStart());
    run(1.5f);
    EXPECT_EQ(rifle.loadedRounds, 20) << "the last spare rounds, not a full magazine";
    EXPECT_EQ(inventory.unitCount(bullets), 0);
    EXPECT_FALSE(events.Reload.tryStart()) << "refused without spare rounds";
}

TEST_F(FpsWeapons, SwitchingAwayLosesAReloadInProgress) {
    wield(2);
    rifle.loadedRounds = 0;
    events.Reload.tryStart();
    run(1.0f);
    wield(1);
    EXPECT_FALSE(events.Reload.active());
    // With the 1 s before the switch this passes the 1.5 s reload time, so a reload that had gone
    // on in the background would have filled the magazine.
    run(1.0f);
    EXPECT_EQ(rifle.loadedRounds, 0);
    // Nothing was taken from the spares for the unfinished reload.
    EXPECT_EQ(inventory.unitCount(bullets), 45);
}

TEST_F(FpsWeapons, AnEmptyMagazineUnderFireStartsTheKitsAutomaticReload) {
    wield(2);
    rifle.loadedRounds = 1;
    events.Attack.tryStart();
    // The first frame fires the only round, and by the end of the second the kit has started
    // Reload with no request from the test.
    runFrames(2);
    EXPECT_EQ(rifle.loadedRounds, 0);
    EXPECT_TRUE(events.Reload.active());
}

TEST(FpsWeaponHandlerGame, AGameMayAnswerTheAutomaticReloadWithoutReloading) {
    engine::Engine engine;
    GameObject& player = engine.createObject("Player");
    auto& events = player.addComponent<engine::fps::PlayerEventHandler>();
    auto& inventory = player.addComponent<engine::fps::Inventory>();
    const UnitType bullets = makeUnitType("Bullet");
    // Spare rounds are there, so the missing reload is down to the game's answer and not to an
    // empty bank.
    inventory.giveUnits(bullets, 30);
    GameObject& parent = engine.createObject("Weapons", &player);
    auto& gun = engine.createObject("Gun", &parent).addComponent<Weapon>();
    gun.ammoType = bullets;
    gun.loadedRounds = 0;
    // The rig is built by hand here because FpsTest already puts a plain WeaponHandler on its
    // player.
    auto& handler = player.addComponent<NoAutoReload>();
    events.SetWeapon.tryStart(1);
    events.Attack.tryStart();
    for (int i = 0; i < 3; ++i) {
        engine.step(1.0f / 60);
    }
    EXPECT_EQ(handler.attempts, 3) << "asked every frame the trigger is held on an empty magazine";
    EXPECT_FALSE(events.Reload.active());
}

TEST_F(FpsWeapons, NothingFiresOrSwitchesOnceThePlayerIsDead) {
    wield(2);
    events.Dead.tryStart();
    EXPECT_FALSE(events.Attack.tryStart());
    EXPECT_FALSE(events.SetWeapon.tryStart(1));
    EXPECT_FALSE(events.Reload.tryStart());
}

TEST_F(FpsWeapons, TheGrenadeThrowerThrowsGrenadeUnitsWithTheThrowerAsTheirSource) {
    // No unit type is passed, so the thrower keeps its own ammoType. By name it sorts after Pistol
    // and Rifle, which makes it slot 3.
    auto& thrower = weapon<GrenadeThrower>("Thrower");
    GameObject& grenade = projectileFor(thrower, "Grenade");
    // Put on the template so that every thrown copy carries one.
    grenade.addComponent<GrenadeProjectile>();
    // Grenades are given under the unit's name; the thrower finds them by it.
    const UnitType grenades = makeUnitType("GrenadeThrower");
    inventory.giveUnits(grenades, 2);
    wield(3);
    // The thrower starts empty with both grenades as spares, so each throw below needs a reload
    // first, moving one unit from the inventory to the weapon.
    EXPECT_EQ(events.currentWeaponAmmoCount, 0);
    EXPECT_EQ(events.currentWeaponClipCount, 2);

    for (int throwNumber = 0; throwNumber < 2; ++throwNumber) {
        ASSERT_TRUE(events.Reload.tryStart());
        run(1.0f);  // the reload, and the thrower's one throw a second
        EXPECT_EQ(thrower.loadedRounds, 1);
        events.Attack.tryStart();
        runFrames(1);
        events.Attack.tryStop();
        EXPECT_EQ(thrower.loadedRounds, 0);
    }
    EXPECT_EQ(inventory.unitCount(grenades), 0);
    EXPECT_EQ(countRoots("Grenade"), 2);
    auto* thrown = thrower.lastProjectile()->getComponent<GrenadeProjectile>();
    // The source is the player object and not the weapon, so a hit can be traced to whoever threw
    // the grenade.
    EXPECT_EQ(thrown->source.get(), &player);
    EXPECT_EQ(thrown->firstSource.get(), &player);
    EXPECT_EQ(grenade.getComponent<GrenadeProjectile>()->source.get(), nullptr) << "the template is left as it was";
}
