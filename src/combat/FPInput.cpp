/*
 * Polls the touch controls and turns them into starts and stops of the player's activities. Weapon
 * changes come in through SetPistol and SetAssault, which can also move the first weapon model and
 * leave a flag for the zoom button to use. The grenade button restores time, selects the grenade
 * and resets the enemies, and a routine does the same again shortly after.
 */
#include "combat/FPInput.h"

#include "missions/ForestLevelManagerScript.h"
#include "platform/core/Time.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/TimeUtility.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/Controls.h"
#include "store/LookSensitivity.h"
#include "store/Vantrel_GameConstants.h"

namespace vantrel {

namespace names = engine::touch::names;
using engine::fps::Activity;

namespace {
// Calls tryStart or tryStop without looking at the activity's present state, so a condition can
// simply be passed in every frame.
void follow(Activity& activity, bool on) {
    if (on) {
        activity.tryStart();
    } else {
        activity.tryStop();
    }
}

constexpr float moveScale = 0.5f;
constexpr float runAbove = 0.8f;
} // namespace

void FPInput::onEnable() {
    PlayerInput::onEnable();
    sensitivity = touchSensitivity;
}

void FPInput::onStart() {
    PlayerInput::onStart();
    startRoutine(SetVeaponSelectedByPlayer());
}

engine::Routine FPInput::SetVeaponSelectedByPlayer() {
    co_await engine::WaitSeconds{startSelectionDelaySeconds};
    // Looked up only after the wait; if there is no handler by then, the routine ends without
    // selecting a weapon.
    engine::fps::PlayerEventHandler* e = events();
    if (e == nullptr) {
        co_return;
    }
    e->registerListener(*this);
    e->SetWeapon.tryStart(pistolSlot);
    e->Run.tryStart();
}

engine::Vec2 FPInput::rawLookVector() {
    // Read every frame, so a change made on a panel in the middle of a mission turns the view
    // at once.
    const float scale = sensitivity * LookSensitivity::factor() * time().timeScale();
    const engine::touch::Controls& c = controls();
    // At time scale 0 both axes come out as 0, so the view stands still while the game is frozen.
    return {c.axis(names::lookHorizontal) * scale, c.axis(names::lookVertical) * scale};
}

void FPInput::updateInput() {
    engine::fps::PlayerEventHandler& e = *events();
    const engine::touch::Controls& c = controls();
    const bool interact = c.buttonPressed(names::interact);
    follow(e.Interact, interact);
    const float forward = c.axis(names::joystickVertical);
    // Movement is halved, but running is judged on the unscaled axis: 0.9 moves at 0.45 and runs,
    // while exactly 0.8 does not run.
    e.movementInput = {c.axis(names::joystickHorizontal) * moveScale, forward * moveScale};
    follow(e.Run, forward > runAbove);
    follow(e.Jump, c.buttonPressed(names::jump));
    if (interact) {
        // From creation the first press stands up, the second crouches.
        follow(e.Crouch, crouchCheck);
        crouchCheck = !crouchCheck;
    }
    const bool fire = c.buttonHeld(names::fire);
    // Only letting go of the button stops the attack: the crosshair's automatic fire starts it
    // too, and an untouched button must not cancel that every frame.
    if (fire) {
        e.Attack.tryStart();
    } else if (fireHeld_) {
        e.Attack.tryStop();
    }
    fireHeld_ = fire;
    if (fire && e.currentWeaponAmmoCount == 0 && e.currentWeaponClipCount != noReloadSpareRounds) {
        e.Reload.tryStart();
    }
    if (c.buttonPressed(names::zoom)) {
        zoomButton();
    }
    if (c.buttonPressed(names::toggleThirdPerson)) {
        e.CameraToggle3rdPerson.send();
    }
    if (c.buttonHeld(names::grenade)) {
        grenadeButton();
    }
}

void FPInput::zoomButton() {
    engine::fps::PlayerEventHandler& e = *events();
    const bool firstRifle = Vantrel_GameConstants::getGunAssault() == 0;
    // Only the rifle with index 0 is moved here. Once SetAssault has set check_change, the next
    // zoom press takes the model to the zoom placement, x from -0.12 to 0, and uses up the flag.
    if (firstRifle && check_change) {
        placeFirstWeapon(rifleZoomPlacement);
        check_change = false;
    }
    if (zoomCheck) {
        zoomCheck = false;
        e.Zoom.tryStop();
        if (firstRifle) {
            placeFirstWeapon(check_change ? rifleZoomPlacement : riflePlacement);
        }
    } else {
        e.Zoom.tryStart();
        zoomCheck = true;
    }
}

void FPInput::SetPistol() {
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->SetWeapon.tryStart(pistolSlot);
    }
    // The counter is shared with SetAssault, so the first change of either kind leaves the model
    // where it is and placement begins with the second.
    ++a;
    if (a >= 2) {
        placeFirstWeapon(pistolPlacement);
    }
}

void FPInput::SetAssault() {
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->SetWeapon.tryStart(assaultSlot);
    }
    ++a;
    if (a >= 2) {
        check_change = true;
        if (Vantrel_GameConstants::getGunAssault() == 0) {
            placeFirstWeapon(riflePlacement);
        }
    }
}

void FPInput::grenadeButton() {
    selectGrenadeAndResume();
    startRoutine(Looper());
}

engine::Routine FPInput::Looper() {
    // Real time, so the repeat comes 0.2 seconds later whatever the time scale does meanwhile.
    co_await engine::WaitRealSeconds{grenadeRepeatRealSeconds};
    selectGrenadeAndResume();
}

void FPInput::selectGrenadeAndResume() {
    // Done ahead of the two checks, so time runs normally again even without an event handler or a
    // mission manager.
    engine::fps::TimeUtility::setTimeScale(engine(), 1);
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->SetWeapon.tryStart(grenadeSlot);
    }
    if (ForestLevelManagerScript::_instance) {
        ForestLevelManagerScript::_instance->ResetEnemy();
    }
}

// Goes two levels down, to the first child of the first child. Null means one of the levels is
// empty, and placeFirstWeapon then moves nothing.
engine::GameObject* FPInput::firstWeaponModel() const {
    const engine::GameObject& self = gameObject();
    if (self.childCount() == 0 || self.child(0).childCount() == 0) {
        return nullptr;
    }
    return &self.child(0).child(0);
}

void FPInput::placeFirstWeapon(engine::Vec3 local) const {
    if (engine::GameObject* model = firstWeaponModel()) {
        model->transform().setLocalPosition(local);
    }
}

} // namespace vantrel
