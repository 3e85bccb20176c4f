/*
 * Reads the player's state in the late update and drives the labels and icons from it. The weapon
 * in hand is classified once, and that result decides which read-outs and icons are on. Numbers
 * pass two filters: one is formatted again only when its bits change, and a label is set only when
 * its text differs. A label that another script has overwritten is therefore put right without
 * formatting again.
 */
#include "scenes/runtime/HudReadouts.h"

#include "combat/FPInput.h"
#include "combat/FPPlayerDamageHandler.h"
#include "missions/PlayerBulletAddScript.h"
#include "platform/kits/fps/GrenadeThrower.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {
// An unset reference is skipped, so a HUD may leave out any of these objects.
void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->setActive(shown);
    }
}

void show(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) {
        show(engine::Ref<engine::GameObject>(&label->gameObject()), shown);
    }
}

void write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text != text) {
        label->setText(text);
    }
}

// By bits, so that -0 and 0, which print differently, are two values. (memcpy: the web's libc++
// has no std::bit_cast.)
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
std::uint32_t bitsOf(int value) { return static_cast<std::uint32_t>(value); }

// Returns a reference into the cache, which holds this text until a call with another value
// replaces it. The `made` flag is needed because the initial bits are 0: without it a first value
// of 0 would match them and yield the empty text.
template <class Value, class Format>
const std::string& made(auto& cache, Value value, Format format) {
    if (!cache.made || cache.bits != bitsOf(value)) {
        cache.text = format(value);
        cache.bits = bitsOf(value);
        cache.made = true;
    }
    return cache.text;
}
} // namespace

void HudReadouts::onLateUpdate() {
    if (!player) {
        return;
    }
    const auto* events = player->getComponent<engine::fps::PlayerEventHandler>();
    const auto* weapons = player->getComponent<engine::fps::WeaponHandler>();
    // Lacking either component, the read-outs keep whatever they last showed.
    if (events == nullptr || weapons == nullptr) {
        return;
    }
    const InHand held = inHand(*weapons);
    showHealth(*events);
    showAmmunition(held, *events);
    showIcon(held);
}

// The grenade test must come before the slot test, since any other weapon outside the assault slot
// is taken for a pistol.
HudReadouts::InHand HudReadouts::inHand(const engine::fps::WeaponHandler& weapons) const {
    const engine::fps::Weapon* weapon = weapons.currentWeapon();
    if (weapon == nullptr) {
        return InHand::Nothing;
    }
    if (dynamic_cast<const engine::fps::GrenadeThrower*>(weapon) != nullptr) {
        return InHand::Grenades;
    }
    return weapon->slot() == FPInput::assaultSlot ? InHand::Rifle : InHand::Pistol;
}

void HudReadouts::showHealth(const engine::fps::PlayerEventHandler& events) {
    if (health) {
        // A hit that takes the health to -12 is formatted as 0.
        write(health, made(health_, std::max(events.health, 0.0f), &FPPlayerDamageHandler::healthText));
    }
}

// Switches the labels first, then fills only those that match the weapon in hand; the hidden ones
// keep their old text until they are needed again.
void HudReadouts::showAmmunition(InHand held, const engine::fps::PlayerEventHandler& events) {
    const bool firearm = held == InHand::Pistol || held == InHand::Rifle;
    const bool grenades = held == InHand::Grenades;
    show(ammoCaption, held != InHand::Nothing);
    show(rounds, firearm);
    show(spare, firearm);
    show(grenadesLeft, grenades);
    write(ammoCaption, grenades ? grenadesTitle : ammoTitle);
    if (firearm) {
        // The same text the ammunition display writes, from the same value.
        if (rounds) {
            write(rounds, made(rounds_, events.currentWeaponAmmoCount, &PlayerBulletAddScript::ammoText));
        }
        if (spare) {
            write(spare, made(spare_, events.currentWeaponClipCount, [](int n) { return "/ " + std::to_string(n); }));
        }
    } else if (grenades && grenadesLeft) {
        // Loaded and spare grenades are shown as one number: 1 loaded and 3 spare give 4.
        const int left = events.currentWeaponAmmoCount + events.currentWeaponClipCount;
        write(grenadesLeft, made(grenades_, left, [](int n) { return std::to_string(n); }));
    }
}

void HudReadouts::showIcon(InHand held) {
    show(grenadeIcon, held == InHand::Grenades);
    // The grenade icon is handled before this return because it does not depend on the switch.
    if (!weaponSwitch) {
        return;
    }
    GunSwipeTouchScript& icons = *weaponSwitch;
    show(icons.pos1, held == InHand::Pistol);
    show(icons.pos2, held == InHand::Rifle);
    // The switch changes its icons and its memory even when the change does not happen (refused,
    // or undone by the start-up selection of the pistol); the next swipe must go from the weapon
    // really in hand.
    if (held == InHand::Pistol || held == InHand::Rifle) {
        // With grenades or nothing in hand the counter keeps its last value.
        icons.counter = held == InHand::Rifle ? 1 : 0;
    }
}

} // namespace vantrel
