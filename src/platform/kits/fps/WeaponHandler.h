#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/PlayerEventListener.h"
#include "platform/kits/fps/Timer.h"

#include <vector>

namespace engine::fps {

class FpCamera;
class Inventory;
class PlayerEventHandler;
class Weapon;

// Wields one of the player's weapons at a time and runs it from the event handler's states:
// SetWeapon (the slot) switches, the weapon fires while Attack runs, Reload refills the
// magazine from the inventory after the weapon's reload time. It keeps the handler's
// current-weapon ammunition values up to date and kicks the camera on every round.
//
// Only the wielded weapon's object is switched on. Refused: switching to a slot without a
// weapon or to the one in hand, reloading a full magazine or without spare rounds, reloading or
// firing while switching, anything while dead.
class WeaponHandler : public Behaviour, public PlayerEventListener {
public:
    // Holds the weapons; none: the parent of the first weapon in the player's tree (set it when
    // weapon models also sit elsewhere in the rig).
    Ref<GameObject> weaponParent;
    // Spare rounds; none: the player's.
    Ref<Inventory> inventory;
    // Rounds leave facing this object's forward; none: the player camera, else the muzzle.
    Ref<GameObject> aim;
    // Wielded at the first frame; 0: none until asked.
    int startWeapon = 0;
    // Seconds SetWeapon stays active after a switch (0: until the end of the frame).
    float switchTime = 0;
    // However high the rate, one frame fires no more rounds than this.
    int maxRoundsPerFrame = 4;

    std::vector<Weapon*> weapons() const;
    Weapon* weaponInSlot(int slot) const;
    Weapon* currentWeapon() const;
    // 0 with none in hand.
    int currentSlot() const;
    int spareRounds() const;
    Inventory* findInventory() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onRegistered(PlayerEventHandler& events) override;

protected:
    // Firing with an empty magazine asks this; the kit starts a reload. A game may answer
    // otherwise (true: handled).
    virtual bool tryAutoReload();
    PlayerEventHandler* events() const;

private:
    GameObject* findWeaponParent() const;
    bool maySwitchTo(int slot) const;
    bool mayReload() const;
    void wield(int slot);
    void showOnlyCurrent();
    void beginReload();
    void finishReload();
    void fireCurrent();
    Quat aimRotation() const;
    void publishAmmo();

    mutable Ref<PlayerEventHandler> events_;
    mutable Ref<GameObject> foundParent_;
    mutable Ref<Inventory> foundInventory_;
    Ref<FpCamera> camera_;
    Ref<Weapon> current_;
    Timer reloadTimer_;
    double switchEndsAt_ = 0;
    bool triggerPulled_ = false;
};

} // namespace engine::fps
