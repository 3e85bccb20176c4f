/*
 * Puts weapons into the player's hands and runs switching, reloading and firing through the hub's
 * activities. Start conditions decide whether a request is accepted and start listeners carry it
 * out: wield() changes the weapon, and beginReload() starts the timer that leads to
 * finishReload(). Each late update ends a switch whose time is up, fires, and then publishes the
 * ammunition counts. current_ may be empty, which stands for slot 0.
 */
#include "platform/kits/fps/WeaponHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/Weapon.h"

namespace engine::fps {

namespace {
// Absorbs rounding in the summed frame times, which could otherwise end a switch one frame late.
constexpr double timeTolerance = 1e-5;

const GameObject& topOf(const GameObject& object) {
    const GameObject* top = &object;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return *top;
}
} // namespace

PlayerEventHandler* WeaponHandler::events() const {
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    return events_.get();
}

GameObject* WeaponHandler::findWeaponParent() const {
    if (weaponParent) {
        return weaponParent.get();
    }
    // Looked up again once the weapons have all left it (a rig that moves them at start).
    if (!foundParent_ || Weapon::inSlotOrder(*foundParent_).empty()) {
        // The parent of the first weapon found is taken as the holder of them all. Switched-off
        // objects must be searched too, since weapons not in hand are switched off.
        const Weapon* first = topOf(gameObject()).getComponentInChildren<Weapon>(true);
        foundParent_ = first != nullptr ? first->gameObject().parent() : nullptr;
    }
    return foundParent_.get();
}

Inventory* WeaponHandler::findInventory() const {
    if (inventory) {
        return inventory.get();
    }
    // An inventory on this object takes precedence over others in the player's tree.
    if (!foundInventory_) {
        foundInventory_ = gameObject().getComponent<Inventory>();
    }
    if (!foundInventory_) {
        foundInventory_ = topOf(gameObject()).getComponentInChildren<Inventory>(true);
    }
    return foundInventory_.get();
}

std::vector<Weapon*> WeaponHandler::weapons() const {
    const GameObject* parent = findWeaponParent();
    return parent != nullptr ? Weapon::inSlotOrder(*parent) : std::vector<Weapon*>{};
}

Weapon* WeaponHandler::weaponInSlot(int slot) const {
    const std::vector<Weapon*> all = weapons();
    // Slots count from 1 and the vector from 0, so slot 2 is all[1]. Slot 0, negative slots and
    // slots past the end give null.
    return slot >= 1 && slot <= static_cast<int>(all.size()) ? all[static_cast<std::size_t>(slot - 1)] : nullptr;
}

Weapon* WeaponHandler::currentWeapon() const { return current_.get(); }

int WeaponHandler::currentSlot() const { return current_ ? current_->slot() : 0; }

int WeaponHandler::spareRounds() const { return current_ ? current_->spareRounds(findInventory()) : 0; }

void WeaponHandler::onEnable() {
    if (PlayerEventHandler* e = events()) {
        e->registerListener(*this);
    }
}

void WeaponHandler::onDisable() {
    if (PlayerEventHandler* e = events()) {
        e->unregisterListener(*this);
    }
}

void WeaponHandler::onRegistered(PlayerEventHandler& e) {
    e.SetWeapon.addStartCondition(*this, [this](int slot) { return maySwitchTo(slot); });
    e.SetWeapon.addStartListener(*this, [this, &e] { wield(e.SetWeapon.argument()); });
    e.Reload.addStartCondition(*this, [this] { return mayReload(); });
    e.Reload.addStartListener(*this, [this] { beginReload(); });
    // Stopped before the time is up (a switch, death): the reload is lost.
    e.Reload.addStopListener(*this, [this] { reloadTimer_.cancel(); });
    // Only death refuses the trigger. During a reload or a switch Attack can stay active while
    // fireCurrent() holds fire, so a button held throughout resumes firing afterwards.
    e.Attack.addStartCondition(*this, [&e] { return !e.Dead.active(); });
    e.Attack.addStartListener(*this, [this] { triggerPulled_ = true; });
}

void WeaponHandler::onStart() {
    if (startWeapon != 0 && events() != nullptr) {
        events()->SetWeapon.tryStart(startWeapon);
    }
    // Needed even when no start weapon is set or the switch is refused, to hide weapons that begin
    // switched on.
    showOnlyCurrent();
    publishAmmo();
}

void WeaponHandler::onLateUpdate() {
    PlayerEventHandler* e = events();
    if (e == nullptr) {
        return;
    }
    // Ending the switch before fireCurrent() lets the new weapon fire in this same frame.
    if (e->SetWeapon.active() && time().time() + timeTolerance >= switchEndsAt_) {
        e->SetWeapon.tryStop();
    }
    showOnlyCurrent();
    if (!e->paused) {
        fireCurrent();
    }
    // Published after firing, so the counts include the rounds that left this frame.
    publishAmmo();
}

bool WeaponHandler::maySwitchTo(int slot) const {
    const PlayerEventHandler* e = events();
    // The slot already in hand is refused, which includes asking for 0 with empty hands.
    if (e == nullptr || e->Dead.active() || slot == currentSlot()) {
        return false;
    }
    return slot == 0 || weaponInSlot(slot) != nullptr;
}

bool WeaponHandler::mayReload() const {
    const PlayerEventHandler* e = events();
    const Weapon* w = current_.get();
    if (e == nullptr || w == nullptr || e->Dead.active() || e->SetWeapon.active()) {
        return false;
    }
    return w->loadedRounds < w->magazineSize && w->spareRounds(findInventory()) > 0;
}

void WeaponHandler::wield(int slot) {
    // The stop listener cancels the reload timer; left running, it would have finishReload() fill
    // the newly drawn weapon.
    events()->Reload.tryStop();
    if (current_) {
        // The old weapon starts its cadence afresh when it is next drawn.
        current_->releaseTrigger();
    }
    current_ = weaponInSlot(slot);
    switchEndsAt_ = time().time() + switchTime;
    showOnlyCurrent();
    publishAmmo();
}

void WeaponHandler::showOnlyCurrent() {
    for (Weapon* w : weapons()) {
        const bool inHand = w == current_.get();
        if (w->gameObject().activeSelf() != inHand) {
            w->gameObject().setActive(inHand);
        }
    }
}

void WeaponHandler::beginReload() {
    Weapon* w = current_.get();
    // The timer does not start when this object is switched off. Nothing would then end the
    // reload, so the activity is stopped at once.
    if (w == nullptr || !reloadTimer_.start(*this, w->reloadTime, [this] { finishReload(); })) {
        events()->Reload.tryStop();
        return;
    }
    w->playReloadSound();
}

void WeaponHandler::finishReload() {
    Inventory* inv = findInventory();
    if (current_ && inv != nullptr) {
        current_->refill(*inv);
    }
    // Stopping runs the listener that cancels the timer, which is harmless here because the rounds
    // have already been moved.
    events()->Reload.tryStop();
    publishAmmo();
}

void WeaponHandler::fireCurrent() {
    PlayerEventHandler& e = *events();
    Weapon* w = current_.get();
    if (w == nullptr) {
        return;
    }
    // A weapon that cannot fire this frame starts its cadence over when it next can, rather
    // than catching up on the rounds it missed.
    if (!e.Attack.active() || e.Reload.active() || e.SetWeapon.active()) {
        w->releaseTrigger();
        return;
    }
    if (w->loadedRounds <= 0) {
        w->releaseTrigger();
        // Goes through Reload's start condition, so without spare rounds nothing begins.
        tryAutoReload();
        return;
    }
    // A single-shot weapon needs a fresh start of Attack for each round. The flag is cleared only
    // when a round leaves, so a pull made too early for the cadence still counts while Attack
    // stays active.
    if (!w->automatic && !triggerPulled_) {
        return;
    }
    // Looked up before the loop because aimRotation() falls back on this camera.
    if (!camera_) {
        camera_ = topOf(gameObject()).getComponentInChildren<FpCamera>(true);
    }
    // Several rounds can fall due within one long frame. At 20 per second, with a held round due
    // at 1.00 and now at 1.08, the rounds for 1.00 and 1.05 both leave if the cap permits, and the
    // next waits for 1.10.
    const int most = w->automatic ? maxRoundsPerFrame : 1;
    const double now = time().time();
    for (int fired = 0; fired < most && w->fire(now, e.gameObject(), aimRotation()); ++fired) {
        triggerPulled_ = false;
        if (camera_) {
            // Recoil is added after the round has left, so it cannot disturb that round's aim.
            camera_->addRecoil(w->recoilPitch, random().range(-w->recoilYaw, w->recoilYaw));
        }
    }
}

bool WeaponHandler::tryAutoReload() { return events()->Reload.tryStart(); }

Quat WeaponHandler::aimRotation() const {
    if (aim) {
        return aim->transform().rotation();
    }
    if (camera_) {
        return camera_->transform().rotation();
    }
    // Reached with neither an aim object nor a camera. current_ is used unchecked, so a weapon
    // must be in hand, as fireCurrent() ensures.
    const Weapon* w = current_.get();
    return (w->muzzle ? w->muzzle->transform() : w->transform()).rotation();
}

void WeaponHandler::publishAmmo() {
    PlayerEventHandler* e = events();
    if (e == nullptr) {
        return;
    }
    // Empty hands publish 0 for both counts instead of leaving the last weapon's numbers standing.
    e->currentWeaponAmmoCount = current_ ? current_->loadedRounds : 0;
    e->currentWeaponClipCount = spareRounds();
}

} // namespace engine::fps
