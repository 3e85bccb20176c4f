/*
 * Handles one weapon's ammunition, timing and launches. fire() checks the magazine and the
 * cadence, books the time of the next round, takes a round and releases a projectile copy;
 * refill() moves spare rounds into the magazine. The caller supplies the scaled time and reports
 * breaks in firing through releaseTrigger(), because the held flag decides whether the next round
 * is timed from the schedule or from now.
 */
#include "platform/kits/fps/Weapon.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/Projectile.h"

#include <algorithm>

namespace engine::fps {

namespace {
// Scaled time is summed from float frame lengths; without this a round due on a frame slips a frame.
constexpr double cadenceTolerance = 1e-5;
} // namespace

std::vector<Weapon*> Weapon::inSlotOrder(const GameObject& parent) {
    std::vector<Weapon*> out;
    for (const auto& child : parent.children()) {
        // Counting a weapon that is about to go would shift the slots of those after it.
        if (child->destroyRequested()) {
            continue;
        }
        if (Weapon* w = child->getComponent<Weapon>()) {
            out.push_back(w);
        }
    }
    // Slots follow the weapons' names ("1 Pistol", "2 Rifle", "3 Grenades"), not where the rig
    // happens to hold them: the game moves kept weapons around without renumbering them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Weapon* a, const Weapon* b) { return a->gameObject().name() < b->gameObject().name(); });
    return out;
}

int Weapon::slot() const {
    const GameObject* parent = gameObject().parent();
    if (parent == nullptr) {
        return 0;
    }
    const std::vector<Weapon*> weapons = inSlotOrder(*parent);
    const auto at = std::find(weapons.begin(), weapons.end(), this);
    // The first in order is slot 1; a weapon left out of the list because it is being destroyed
    // gets 0.
    return at == weapons.end() ? 0 : static_cast<int>(at - weapons.begin()) + 1;
}

UnitType Weapon::ammunition(const Inventory&) const { return ammoType; }

int Weapon::spareRounds(const Inventory* inventory) const {
    if (inventory == nullptr) {
        return 0;
    }
    const UnitType type = ammunition(*inventory);
    return type ? inventory->unitCount(type) : 0;
}

int Weapon::refill(Inventory& inventory) {
    const UnitType type = ammunition(inventory);
    // With a magazine of 30, 12 loaded and 10 spare, min(18, 10) moves 10 rounds. The inner max
    // turns an overfull magazine into a need of 0.
    const int taken = std::min(std::max(magazineSize - loadedRounds, 0), spareRounds(&inventory));
    // The magazine gains rounds only once the inventory has given them up, so a failed removal
    // changes nothing. Without a unit type, taken is 0 and the removal is not tried.
    if (taken <= 0 || !inventory.tryRemoveUnits(type, taken)) {
        return 0;
    }
    loadedRounds += taken;
    return taken;
}

GameObject* Weapon::lastProjectile() const { return lastProjectile_.get(); }

bool Weapon::cadenceAllows(double now) const { return now + cadenceTolerance >= nextRoundAt_; }

bool Weapon::fire(double now, GameObject& shooter, Quat aim) {
    if (loadedRounds <= 0 || !cadenceAllows(now)) {
        return false;
    }
    // The lower bound prevents a division by zero. At 10 rounds per second, a held round due at
    // 2.00 but fired at 2.03 books the next for 2.10, not 2.13.
    const double interval = 1.0 / std::max(fireRate, 0.01f);
    // Held on, rounds keep to the cadence whatever the frame rate; a fresh pull starts it over.
    nextRoundAt_ = (triggerHeld_ ? nextRoundAt_ : now) + interval;
    triggerHeld_ = true;
    --loadedRounds;
    ++roundsFired_;
    release(shooter, aim);
    if (audio && fireSound) {
        audio->playOneShot(fireSound);
    }
    return true;
}

void Weapon::playReloadSound() {
    if (audio && reloadSound) {
        audio->playOneShot(reloadSound);
    }
}

void Weapon::release(GameObject& shooter, Quat aim) {
    // Cleared first, so that a weapon without a template does not keep reporting an earlier copy.
    lastProjectile_.reset();
    if (!projectile) {
        return;
    }
    const Vec3 at = (muzzle ? muzzle->transform() : transform()).position();
    GameObject& copy = engine().instantiate(*projectile, at, scatter(aim));
    // Sources are set before a switched-off copy is switched on, so its behaviours know the
    // shooter when they wake. The search includes switched-off objects for the same reason.
    for (Projectile* p : copy.getComponentsInChildren<Projectile>(true)) {
        p->setSource(&shooter, &shooter);
    }
    if (!copy.activeSelf()) {
        copy.setActive(true);
    }
    lastProjectile_ = &copy;
}

Quat Weapon::scatter(Quat aim) {
    if (spread <= 0) {
        return aim;
    }
    Random& r = random();
    // Two separate draws, each within the spread on its own axis, turn the round relative to the
    // aim.
    return aim * Quat::euler(r.range(-spread, spread), r.range(-spread, spread), 0);
}

} // namespace engine::fps
