/*
 * Checks how the touch kit's axes and buttons become player events, weapon slots and model
 * positions. A test either sets a control, steps frames and reads the event handler, or calls the
 * input's weapon methods directly and looks at the first model under the eye. SetWeapon can be
 * made to refuse and record each slot, which shows what was asked for without a weapon handler.
 * The last test adds the real handler, an inventory and a pistol to see what an empty magazine
 * does while fire is held.
 */
#include "combat/FPInput.h"
#include "combat/FPWeaponHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchInput.h"
#include "store/StoreFixture.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using vantrel::FPInput;
namespace names = engine::touch::names;

constexpr float fpInputFrame = 1.0f / 60;
// A model still at this position has not been moved, so it must differ from the placements the
// input uses.
constexpr Vec3 authored{9, 9, 9};

// The player with the kit's event handler and the game's input, a camera rig whose first child
// is the first weapon model, and the touch kit. No weapon handler: states start and stop freely.
class CombatFPInput : public vantrel::testing::StoreTest {
protected:
    engine::Engine engine;
    engine::touch::TouchInput& kit = engine::touch::TouchInput::install(engine);
    GameObject& player = engine.createObject("Player");
    engine::fps::PlayerEventHandler& events = player.addComponent<engine::fps::PlayerEventHandler>();
    GameObject& eye = engine.createObject("Eye", &player);
    // Initialised before input, so the rig already has its first model when the input is added.
    // makeModel may use only members declared above this one, here engine and eye.
    GameObject& model = makeModel();
    FPInput& input = player.addComponent<FPInput>();
    // Owns the test's listeners and conditions.
    engine::Behaviour& spy = player.addComponent<engine::Behaviour>();

    engine::touch::Controls& controls() { return kit.controls(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step(fpInputFrame);
        }
    }
    // Every slot asked of SetWeapon from now on; refused, so no start is in the way of the next.
    void recordSlots() {
        // The spy owns the condition, and the condition writes to slots, so both have to live as
        // long as the event can be asked.
        events.SetWeapon.addStartCondition(spy, [this](int slot) {
            slots.push_back(slot);
            return false;
        });
    }
    // Slots in the order they were asked for; empty until recordSlots has been called.
    std::vector<int> slots;
    Vec3 modelAt() const { return model.transform().localPosition(); }

private:
    GameObject& makeModel() {
        GameObject& m = engine.createObject("Rifle0", &eye);
        m.transform().setLocalPosition(authored);
        return m;
    }
};

void expectSamePoint(Vec3 actual, Vec3 expected) {
    // Compared axis by axis with a small tolerance, and the whole point is printed when one axis
    // is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << actual;
}

TEST_F(CombatFPInput, SelectsThePistolAndRunsHalfASecondAfterItsFirstFrame) {
    recordSlots();
    int runs = 0;
    events.Run.addStartListener(spy, [&] { ++runs; });
    frames(1);
    // Unregistered by hand after the first frame, so that being registered at the end can only be
    // the input's own doing.
    events.unregisterListener(input);
    // About 27 frames, or 0.45 s, stay short of the half second. The next 6 or so carry the time
    // to roughly 0.55 s, past it.
    frames(static_cast<int>(0.45f / fpInputFrame));
    EXPECT_TRUE(slots.empty());
    EXPECT_EQ(runs, 0);
    frames(static_cast<int>(0.1f / fpInputFrame));
    EXPECT_EQ(slots, std::vector<int>{FPInput::pistolSlot});
    EXPECT_EQ(runs, 1) << "started once; the joystick rule stops it again";
    EXPECT_TRUE(events.isRegistered(input)) << "registered again";
}

TEST_F(CombatFPInput, MapsMovementRunJumpAndFire) {
    // Movement is half of the axis: -0.6 gives -0.3 and 0.9 gives 0.45. Running is judged by the
    // axis itself, since the halved 0.45 would never pass 0.8.
    controls().setAxis(names::joystickHorizontal, -0.6f);
    controls().setAxis(names::joystickVertical, 0.9f);
    controls().setButtonHeld(names::fire, true);
    controls().tapButton(names::jump);
    frames(1);
    EXPECT_FLOAT_EQ(events.movementInput.x, -0.3f);
    EXPECT_FLOAT_EQ(events.movementInput.y, 0.45f);
    EXPECT_TRUE(events.Run.active());
    EXPECT_TRUE(events.Jump.active());
    EXPECT_TRUE(events.Attack.active());

    // Exactly 0.8 is the boundary and must not count as running.
    controls().setAxis(names::joystickVertical, 0.8f);
    controls().setButtonHeld(names::fire, false);
    frames(1);
    EXPECT_FALSE(events.Run.active()) << "runs only above 0.8";
    EXPECT_FALSE(events.Jump.active()) << "stopped in a frame without the press";
    EXPECT_FALSE(events.Attack.active());
}

TEST_F(CombatFPInput, AnAttackTheCrosshairStartedRunsUntilTheFireButtonIsLetGo) {
    // The crosshair's automatic fire starts the attack between the input's frames.
    frames(1);
    // Started on the event itself with no control touched, so the input has seen neither a press
    // nor a release.
    events.Attack.tryStart();
    frames(3);
    EXPECT_TRUE(events.Attack.active()) << "an untouched fire button stops nothing";

    // Holding and then letting go gives the input the release it stops on. The attack started
    // again afterwards survives two frames with the button up, so a button that is merely up is
    // not enough.
    controls().setButtonHeld(names::fire, true);
    frames(1);
    controls().setButtonHeld(names::fire, false);
    frames(1);
    EXPECT_FALSE(events.Attack.active()) << "letting go stops it, whoever started it";
    events.Attack.tryStart();
    frames(2);
    EXPECT_TRUE(events.Attack.active()) << "only the release itself stops it";
}

TEST_F(CombatFPInput, InteractStartsForOneFrameAndTogglesTheCrouchStandingFirst) {
    // Interact lasts one frame per press, but the crouch state is kept between presses. The first
    // press asks for standing, which changes nothing, the second crouches and the third stands up
    // again.
    std::vector<bool> crouching;
    for (int press = 0; press < 3; ++press) {
        controls().tapButton(names::interact);
        frames(1);
        EXPECT_TRUE(events.Interact.active());
        crouching.push_back(events.Crouch.active());
        frames(1);
        EXPECT_FALSE(events.Interact.active());
    }
    EXPECT_EQ(crouching, (std::vector<bool>{false, true, false}));
}

TEST_F(CombatFPInput, FireReloadsAnEmptyWeaponUnlessTheSpareRoundsAreExactly25) {
    struct Case {
        bool held;
        int loaded;
        int spare;
        bool reload;
    };
    // The second row starts a reload with no spare rounds at all, so the spare count is not tested
    // against zero. A count of 25, a round still loaded and a button not held each prevent it.
    const std::vector<Case> cases{
        {true, 0, 10, true}, {true, 0, 0, true}, {true, 0, 25, false}, {true, 1, 10, false}, {false, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + ", loaded " + std::to_string(c.loaded) + ", spare " +
                     std::to_string(c.spare));
        // Clears a reload left active by the row before, which would otherwise decide this row's
        // result.
        events.Reload.tryStop();
        events.currentWeaponAmmoCount = c.loaded;
        events.currentWeaponClipCount = c.spare;
        controls().setButtonHeld(names::fire, c.held);
        frames(1);
        EXPECT_EQ(events.Reload.active(), c.reload);
    }
}

TEST_F(CombatFPInput, NothingIsReadWhilePausedOrWithoutGameplayInput) {
    // Each pass has a single obstacle: first the game is paused while input is allowed, then it
    // runs while input is refused.
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "input not allowed");
        events.paused = paused;
        events.gameplayInputAllowed = paused;
        // The grenade button would put the time scale back to 1 if it were read, so a value of 0.5
        // that survives the frame shows that it was not.
        engine.time().setTimeScale(0.5f);
        controls().setButtonHeld(names::fire, true);
        controls().setButtonHeld(names::grenade, true);
        controls().setAxis(names::joystickVertical, 1);
        frames(1);
        EXPECT_FALSE(events.Attack.active());
        EXPECT_FALSE(events.Run.active());
        EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.5f) << "the grenade button did nothing";
    }
}

TEST_F(CombatFPInput, LooksByTheTouchAxesTimesSensitivityAndTimeScale) {
    // Any value other than the default makes the reset visible, and switching the component off
    // and on runs its activation again.
    input.sensitivity = 1;
    input.setEnabled(false);
    input.setEnabled(true);
    EXPECT_FLOAT_EQ(input.sensitivity, 0.057f) << "reset whenever it becomes active";
    controls().setAxis(names::lookHorizontal, 10);
    controls().setAxis(names::lookVertical, -4);
    // One frame brings the axes to the input. The loop then asks for the vector without stepping,
    // so only the time scale differs between passes.
    frames(1);
    for (float scale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine.time().setTimeScale(scale);
        const Vec2 look = input.rawLookVector();
        // The results are 0.57, 0.285 and 0, so the view does not turn while time stands still.
        EXPECT_FLOAT_EQ(look.x, 10 * 0.057f * scale);
        EXPECT_FLOAT_EQ(look.y, -4 * 0.057f * scale);
    }
}

TEST_F(CombatFPInput, TheThirdPersonButtonSendsTheToggle) {
    int toggles = 0;
    events.CameraToggle3rdPerson.connect(spy, [&] { ++toggles; });
    controls().tapButton(names::toggleThirdPerson);
    // Longer than the tap itself, so that a toggle repeated after the press would be counted too.
    frames(3);
    EXPECT_EQ(toggles, 1);
}

TEST_F(CombatFPInput, TheFirstWeaponChangeMovesNothingAndLaterOnesPlaceTheFirstModel) {
    recordSlots();
    // No frame is stepped in this test, so the input's own delayed pistol selection cannot add a
    // slot to the list. The first change still asks for its slot, although it moves nothing.
    input.SetAssault();
    expectSamePoint(modelAt(), authored);
    EXPECT_FALSE(input.check_change);
    input.SetPistol();
    expectSamePoint(modelAt(), FPInput::pistolPlacement);
    input.SetAssault();
    expectSamePoint(modelAt(), FPInput::riflePlacement);
    EXPECT_TRUE(input.check_change);
    EXPECT_EQ(input.a, 3);
    EXPECT_EQ(slots, (std::vector<int>{2, 1, 2}));
}

TEST_F(CombatFPInput, ASecondRifleIsNotPlacedButThePistolIs) {
    // Index 1 is the second rifle. The rifle placement is used for index 0, but check_change is
    // set for either.
    vantrel::Vantrel_GameConstants::setGunAssault(1);
    // Uses up the first change, which moves nothing, so that the rifle change after it is judged
    // by its own rule.
    input.SetPistol();
    input.SetAssault();
    expectSamePoint(modelAt(), authored);
    EXPECT_TRUE(input.check_change);
    input.SetPistol();
    expectSamePoint(modelAt(), FPInput::pistolPlacement);
}

TEST_F(CombatFPInput, TheZoomButtonTogglesZoomAndPlacesTheFirstRifle) {
    enum class Step { Pistol, Rifle, Zoom };
    struct Case {
        Step step;
        bool zoomed;
        Vec3 model;
        bool checkChange;
    };
    // Each row starts from the state the one before it left, so the order matters. Counting from
    // 0, row 5 zooms in with check_change set by row 4, takes the zoom placement and clears the
    // flag, while row 1 zooms in with the flag clear and leaves the model alone. Zooming out in
    // rows 2 and 7 gives the plain rifle placement.
    const std::vector<Case> steps{
        {Step::Rifle, false, authored, false},              // the first change moves nothing
        {Step::Zoom, true, authored, false},
        {Step::Zoom, false, FPInput::riflePlacement, false},
        {Step::Pistol, false, FPInput::pistolPlacement, false},
        {Step::Rifle, false, FPInput::riflePlacement, true},
        {Step::Zoom, true, FPInput::rifleZoomPlacement, false},
        {Step::Rifle, true, FPInput::riflePlacement, true},
        {Step::Zoom, false, FPInput::riflePlacement, false},
    };
    int index = 0;
    for (const Case& c : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        switch (c.step) {
        case Step::Pistol: input.SetPistol(); break;
        case Step::Rifle: input.SetAssault(); break;
        case Step::Zoom:
            controls().tapButton(names::zoom);
            // The second frame shows that the zoom outlasts the press. The four zoom steps take 8
            // frames in all, well short of the half second after which the input would select the
            // pistol by itself.
            frames(2);
            break;
        }
        EXPECT_EQ(events.Zoom.active(), c.zoomed);
        EXPECT_EQ(input.zoomCheck, c.zoomed);
        expectSamePoint(modelAt(), c.model);
        EXPECT_EQ(input.check_change, c.checkChange);
    }
}

// The game's weapon handler on a real rig.
class CombatFPWeaponHandler : public vantrel::testing::StoreTest {};

TEST_F(CombatFPWeaponHandler, AnEmptyMagazineReloadsOnlyByTheFireButtonsRule) {
    for (int spare : {25, 10}) {
        SCOPED_TRACE("spare " + std::to_string(spare));
        // A new engine for each count, so no reload or weapon state carries over from the other.
        engine::Engine engine;
        engine::touch::TouchInput& kit = engine::touch::TouchInput::install(engine);
        GameObject& player = engine.createObject("Player");
        auto& events = player.addComponent<engine::fps::PlayerEventHandler>();
        auto& inventory = player.addComponent<engine::fps::Inventory>();
        const engine::fps::UnitType ammo = engine::fps::makeUnitType("Bullet");
        inventory.unitBanks.push_back({ammo, spare, -1});
        player.addComponent<vantrel::FPWeaponHandler>();
        player.addComponent<FPInput>();
        GameObject& eye = engine.createObject("Eye", &player);
        auto& pistol = engine.createObject("1 Pistol", &eye).addComponent<engine::fps::Weapon>();
        pistol.ammoType = ammo;
        pistol.loadedRounds = 0;
        kit.controls().setButtonHeld(names::fire, true);
        // One second, which is longer than the input's half-second wait before it selects the
        // pistol. Until then the empty weapon has not been asked for.
        for (int i = 0; i < 60; ++i) {
            engine.step(fpInputFrame);
        }
        ASSERT_EQ(events.SetWeapon.argument(), FPInput::pistolSlot);
        EXPECT_TRUE(events.Attack.active());
        // The count still equals the bank in both cases, so the reload that starts with 10 spare
        // rounds has not taken them yet.
        EXPECT_EQ(events.currentWeaponClipCount, spare);
        EXPECT_EQ(events.Reload.active(), spare != 25);
    }
}

} // namespace
