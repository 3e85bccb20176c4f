/*
 * Turns single-finger touches and button presses into a two-state weapon toggle. A lone touch is
 * passed to follow(), which records its first and last points and, when the finger lifts inside
 * the zone, lets decide() judge the movement. A sideways swipe ends in the same change methods the
 * buttons use, and those move counter, the icons and FPInput together.
 */
#include "combat/GunSwipeTouchScript.h"

#include "combat/CarriedWeaponIndex.h"
#include "combat/FPInput.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

#include <cmath>

namespace vantrel {

namespace {
void show(const engine::Ref<engine::GameObject>& icon, bool shown) {
    if (icon) {
        icon->setActive(shown);
    }
}

// An index past the end gives an empty reference, which show() then skips.
engine::Ref<engine::GameObject> pick(const std::vector<engine::Ref<engine::GameObject>>& icons, std::size_t index) {
    return index < icons.size() ? icons[index] : engine::Ref<engine::GameObject>{};
}
} // namespace

void GunSwipeTouchScript::onCreate() {
    const engine::Screen& screen = engine().screen();
    topLeft = {zoneX, zoneY, static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2)};
}

void GunSwipeTouchScript::onEnable() {
    pos1 = pick(pistal, CarriedWeaponIndex::pistol(pistal.size(), "pistal"));
    show(pos1, true);
    pos2 = pick(riffle, CarriedWeaponIndex::assault(riffle.size(), "riffle"));
}

// Integer division drops the remainder: a height of 1080 gives a threshold of 10 pixels.
void GunSwipeTouchScript::onStart() { dragDistance = static_cast<float>(engine().screen().height / 100); }

void GunSwipeTouchScript::onUpdate() {
    const engine::InputSource* source = engine::InputSource::find(engine());
    // A second finger suspends the swipe; its end must be seen with one finger.
    if (source == nullptr || source->state.touchCount() != 1) {
        return;
    }
    follow(source->state.touch(0));
}

void GunSwipeTouchScript::follow(const engine::Touch& touch) {
    // This test covers every phase, so a finger lifted outside the zone never reaches decide().
    if (!topLeft.contains(touch.position)) {
        return;
    }
    const engine::Vec3 at{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        fp = at;
        lp = at;
        break;
    case engine::TouchPhase::Moved:
        lp = at;
        break;
    case engine::TouchPhase::Ended:
        lp = at;
        decide();
        break;
    default:
        break;
    }
}

void GunSwipeTouchScript::decide() {
    const float dx = std::abs(lp.x - fp.x);
    const float dy = std::abs(lp.y - fp.y);
    // With a threshold of 10, a move of 8 by 5 is a tap, 40 by 15 is a swipe, and 30 by 30 counts
    // as vertical.
    if ((dx <= dragDistance && dy <= dragDistance) || dx <= dy) {
        return;  // a tap or a vertical swipe
    }
    if (lp.x > fp.x) {
        RightWeaponChange();
    } else {
        LeftWeaponChange();
    }
}

// With two weapons both directions toggle: counter goes from 1 to 0 or from 0 to 1, as in
// LeftWeaponChange().
void GunSwipeTouchScript::RightWeaponChange() {
    if (counter != 0) {
        --counter;
        pistolInHand();
    } else {
        counter = 1;
        rifleInHand();
    }
}

void GunSwipeTouchScript::LeftWeaponChange() {
    if (counter == 1) {
        counter = 0;
        pistolInHand();
    } else {
        ++counter;
        rifleInHand();
    }
}

void GunSwipeTouchScript::pistolInHand() {
    show(pos1, true);
    show(pos2, false);
    // Without an FPInput the icons still change.
    if (FPInput* in = input()) {
        in->SetPistol();
    }
}

void GunSwipeTouchScript::rifleInHand() {
    show(pos1, false);
    show(pos2, true);
    if (FPInput* in = input()) {
        in->SetAssault();
    }
}

FPInput* GunSwipeTouchScript::input() const { return player ? player->getComponent<FPInput>() : nullptr; }

} // namespace vantrel
