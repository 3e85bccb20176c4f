/*
 * Reads the named touch controls each frame and turns them into movement input and into starts and
 * stops of the hub's activities. The hub is looked up on first use and kept. updateInput() uses it
 * without a null check and relies on onUpdate() having passed inputAllowed() first.
 */
#include "platform/kits/fps/PlayerInput.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/TouchInput.h"

#include <algorithm>

namespace engine::fps {

namespace names = touch::names;

namespace {
// Runs `a` for as long as `on` holds, the way a held control does.
void follow(Activity& a, bool on) {
    if (on) {
        a.tryStart();
    } else {
        a.tryStop();
    }
}
} // namespace

PlayerEventHandler* PlayerInput::events() {
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    return events_.get();
}

const touch::Controls& PlayerInput::controls() const { return touch::TouchInput::of(engine()); }

void PlayerInput::onEnable() {
    if (PlayerEventHandler* e = events()) {
        e->registerListener(*this);
    }
}

void PlayerInput::onDisable() {
    PlayerEventHandler* e = events();
    if (e == nullptr) {
        return;
    }
    e->unregisterListener(*this);
    // Otherwise the player would walk on, and fire on, through a cut-scene.
    e->movementInput = {};
    e->Run.tryStop();
    e->Attack.tryStop();
}

bool PlayerInput::inputAllowed() {
    const PlayerEventHandler* e = events();
    return e != nullptr && !e->paused && e->gameplayInputAllowed;
}

bool PlayerInput::lookAllowed() { return isActiveAndEnabled() && inputAllowed(); }

void PlayerInput::onUpdate() {
    if (inputAllowed()) {
        updateInput();
    }
}

Vec2 PlayerInput::rawLookVector() {
    // Following the time scale makes the look slow down in slow motion and stand still at 0: an
    // axis value of 10 at sensitivity 0.1 and time scale 0.5 gives 0.5.
    const float scale = lookSensitivity * time().timeScale();
    return {controls().axis(names::lookHorizontal) * scale, controls().axis(names::lookVertical) * scale};
}

void PlayerInput::updateInput() {
    PlayerEventHandler& e = *events();
    const touch::Controls& c = controls();
    const float forward = c.axis(names::joystickVertical);
    e.movementInput = {std::clamp(c.axis(names::joystickHorizontal), -1.0f, 1.0f), std::clamp(forward, -1.0f, 1.0f)};
    // The comparison is strict: with a threshold of 0.8, a forward value of 0.9 runs and exactly
    // 0.8 asks the run to stop.
    follow(e.Run, forward > runThreshold);
    if (c.buttonPressed(names::jump)) {
        e.Jump.tryStart();
    }
    follow(e.Attack, c.buttonHeld(names::fire));
    if (c.buttonPressed(names::reload)) {
        e.Reload.tryStart();
    }
    if (c.buttonPressed(names::zoom)) {
        // Zoom is a toggle: a press while it is active asks for a stop, otherwise for a start.
        follow(e.Zoom, !e.Zoom.active());
    }
    // Starts on the frame of the press and is asked to stop on the following frames, even while
    // the button stays down.
    follow(e.Interact, c.buttonPressed(names::interact));
    if (c.buttonPressed(names::toggleThirdPerson)) {
        e.CameraToggle3rdPerson.send();
    }
    if (c.buttonPressed(names::weaponNext)) {
        selectNeighbourWeapon(1);
    } else if (c.buttonPressed(names::weaponPrevious)) {
        selectNeighbourWeapon(-1);
    }
}

void PlayerInput::selectNeighbourWeapon(int step) {
    if (!weapons_) {
        weapons_ = gameObject().root().getComponentInChildren<WeaponHandler>(true);
    }
    const int count = weapons_ ? static_cast<int>(weapons_->weapons().size()) : 0;
    if (count == 0) {
        return;
    }
    // With no weapon in hand the current slot is 0; the step then counts from slot 1.
    const int current = std::max(weapons_->currentSlot(), 1);
    // Slots wrap around at both ends. With three weapons, a step of 1 from slot 3 gives (2 + 1 +
    // 3) % 3 + 1 = 1, and -1 from slot 1 gives (0 - 1 + 3) % 3 + 1 = 3. Adding count keeps the
    // left side of the remainder from going negative.
    const int next = (current - 1 + step + count) % count + 1;
    events()->SetWeapon.tryStart(next);
}

} // namespace engine::fps
