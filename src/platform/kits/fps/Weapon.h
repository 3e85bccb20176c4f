#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/UnitType.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace engine::fps {

class Inventory;

// One firearm of the player, on its own object under the weapon parent. Its slot is its place
// among the weapons there in the order of their names, counting from 1 (name them "1 Pistol",
// "2 Rifle", ...). It fires copies of a projectile template (a bullet,
// a grenade) at its muzzle, facing the aim; spare rounds come from the player's inventory by
// the weapon's unit type. The weapon handler decides when it fires and reloads.
class Weapon : public Behaviour {
public:
    // Rounds per second while the trigger is held.
    float fireRate = 10;
    // Off: one round per pull of the trigger.
    bool automatic = true;
    int magazineSize = 30;
    int loadedRounds = 30;
    UnitType ammoType;
    float reloadTime = 1.5f;
    // Degrees the view kicks up per round, and at most this far to either side.
    float recoilPitch = 1.0f;
    float recoilYaw = 0.3f;
    // Degrees a round may leave off the aim, either way.
    float spread = 0;
    // Copied for every round; a switched-off template gives copies that switch on once released.
    Ref<GameObject> projectile;
    // Where rounds leave; none: this object.
    Ref<GameObject> muzzle;
    Ref<AudioSource> audio;
    ClipRef fireSound;
    ClipRef reloadSound;

    // The weapons under `parent`, in slot order: its children with a Weapon, minus any being
    // destroyed.
    static std::vector<Weapon*> inSlotOrder(const GameObject& parent);
    // 1-based; 0 without a parent.
    int slot() const;

    // The type spare rounds are drawn from.
    virtual UnitType ammunition(const Inventory& inventory) const;
    int spareRounds(const Inventory* inventory) const;
    // Moves spare rounds from `inventory` into the magazine; returns how many.
    int refill(Inventory& inventory);

    // Whether the cadence allows a round at scaled time `now` (it does not look at the rounds).
    bool cadenceAllows(double now) const;
    // Fires one round at scaled time `now` if one is loaded and the cadence allows: takes it
    // from the magazine and releases a projectile at the muzzle facing `aim`.
    bool fire(double now, GameObject& shooter, Quat aim);
    // The trigger was let go, or the weapon could not fire for a while (reloading, empty): the
    // next round fires at once and the cadence starts over from it.
    void releaseTrigger() { triggerHeld_ = false; }
    // The copy released by the last round; none for a weapon without a template.
    GameObject* lastProjectile() const;
    // Every round this weapon has fired, for what shows a shot (its motion, its flash).
    int roundsFired() const { return roundsFired_; }
    void playReloadSound();

private:
    void release(GameObject& shooter, Quat aim);
    Quat scatter(Quat aim);

    double nextRoundAt_ = 0;
    bool triggerHeld_ = false;
    Ref<GameObject> lastProjectile_;
    int roundsFired_ = 0;
};

} // namespace engine::fps
