/*
 * Checks how PlayerInput turns the touch kit's named controls into movement, events and a look
 * vector. A test sets axes or buttons on the installed controls, steps a frame so that PlayerInput
 * reads them, and then looks at the event handler, which is where movement, running, firing and
 * zooming show up. Held buttons and axes are set once and left, while toggles and weapon changes
 * go through tap(), whose second frame releases the button.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/PlayerInput.h"
#include "platform/kits/fps/TimeUtility.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchInput.h"

#include <gtest/gtest.h>

namespace names = engine::touch::names;
using engine::GameObject;

namespace {
// The kit's own mapping of the named controls, driven through the touch kit's test setters
// (they count from the next frame).
class FpsKitInput : public testing::Test {
protected:
    engine::Engine engine;
    engine::touch::Controls& controls = engine::touch::TouchInput::install(engine).controls();
    GameObject& player = engine.createObject("Player");
    engine::fps::PlayerEventHandler& events = player.addComponent<engine::fps::PlayerEventHandler>();
    engine::fps::PlayerInput& input = player.addComponent<engine::fps::PlayerInput>();

    void frame() { engine.step(1.0f / 60); }
    // A press, and a frame with it let go, so the next tap is a press again.
    void tap(std::string_view button) {
        controls.tapButton(button);
        frame();
        frame();
    }
};
} // namespace

TEST_F(FpsKitInput, MovesRunsAndFiresFromTheNamedControls) {
    controls.setAxis(names::joystickHorizontal, -0.5f);
    controls.setAxis(names::joystickVertical, 1.0f);
    controls.setButtonHeld(names::fire, true);
    frame();
    EXPECT_EQ(events.movementInput, (engine::Vec2{-0.5f, 1.0f}));
    EXPECT_TRUE(events.Run.active()) << "pushed past the run threshold";
    EXPECT_TRUE(events.Attack.active());

    // Easing the stick from 1.0 to 0.7 ends the run though it is still pushed, so running depends
    // on how far the stick goes and not just on movement.
    controls.setAxis(names::joystickVertical, 0.7f);
    controls.setButtonHeld(names::fire, false);
    frame();
    EXPECT_FALSE(events.Run.active()) << "walking pace";
    EXPECT_FALSE(events.Attack.active());

    tap(names::zoom);
    EXPECT_TRUE(events.Zoom.active());
    tap(names::zoom);
    EXPECT_FALSE(events.Zoom.active()) << "the zoom button toggles";
}

TEST_F(FpsKitInput, SwitchingOffClearsTheMovementAndStopsRunningAndFiring) {
    controls.setAxis(names::joystickVertical, 1.0f);
    controls.setButtonHeld(names::fire, true);
    frame();
    input.setEnabled(false);
    // No frame is stepped after the switch-off, so the clearing has to happen in the disabling
    // itself. Without it, the last movement and the held trigger would stay in force, as a
    // disabled input no longer updates them.
    EXPECT_EQ(events.movementInput, (engine::Vec2{}));
    EXPECT_FALSE(events.Run.active());
    EXPECT_FALSE(events.Attack.active());
    // Fire is still held on the controls here; the frame shows that a disabled input does not pick
    // it up again.
    frame();
    EXPECT_FALSE(events.Attack.active()) << "and stays off while disabled";
}

TEST_F(FpsKitInput, NothingIsReadWhilePausedOrWithoutGameplayInput) {
    controls.setButtonHeld(names::fire, true);
    events.paused = true;
    frame();
    EXPECT_FALSE(events.Attack.active());
    // The pause is lifted before gameplay input is denied, so each condition is shown to block the
    // held trigger by itself.
    events.paused = false;
    events.gameplayInputAllowed = false;
    frame();
    EXPECT_FALSE(events.Attack.active());
    EXPECT_FALSE(input.lookAllowed());
}

TEST_F(FpsKitInput, WeaponButtonsCycleThroughTheSlots) {
    GameObject& parent = engine.createObject("Weapons", &player);
    // The names are in alphabetical order, which makes Pistol slot 1, Rifle slot 2 and Thrower
    // slot 3.
    for (const char* name : {"Pistol", "Rifle", "Thrower"}) {
        engine.createObject(name, &parent).addComponent<engine::fps::Weapon>();
    }
    auto& weapons = player.addComponent<engine::fps::WeaponHandler>();
    tap(names::weaponNext);
    EXPECT_EQ(weapons.currentSlot(), 2) << "from none, as if from the first";
    // Two taps go from 2 to 3 and then wrap to 1; the step back from 1 wraps the other way, to 3.
    tap(names::weaponNext);
    tap(names::weaponNext);
    EXPECT_EQ(weapons.currentSlot(), 1) << "past the last comes the first";
    tap(names::weaponPrevious);
    EXPECT_EQ(weapons.currentSlot(), 3);
}

TEST_F(FpsKitInput, TheRawLookFollowsTheLookAxesAndTheTimeScale) {
    input.lookSensitivity = 0.5f;
    controls.setAxis(names::lookHorizontal, 4.0f);
    controls.setAxis(names::lookVertical, -2.0f);
    frame();
    // Each axis is multiplied by the sensitivity of 0.5: 4 gives 2 and -2 gives -1.
    EXPECT_EQ(input.rawLookVector(), (engine::Vec2{2.0f, -1.0f}));
    engine::fps::TimeUtility::setTimeScale(engine, 0.0f);
    frame();
    EXPECT_EQ(input.rawLookVector(), (engine::Vec2{})) << "a stopped game does not turn the view";
}
