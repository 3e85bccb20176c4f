#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/kits/fps/Activity.h"
#include "platform/kits/fps/DamageInfo.h"
#include "platform/kits/fps/Signal.h"

#include <optional>
#include <vector>

namespace engine::fps {

// The hub the player's components talk through: its states (activities), its messages, its
// values (health, the current weapon's loaded and spare ammunition, pause and input flags) and
// the listeners registered with it.
class PlayerEventHandler : public Behaviour {
public:
    // Kept by the damage handler.
    float health = 100;
    float maxHealth = 100;
    // Rounds in the current weapon's magazine, and spare rounds for it; kept by the weapon
    // handler while there is one.
    int currentWeaponAmmoCount = 0;
    int currentWeaponClipCount = 0;
    bool paused = false;
    bool gameplayInputAllowed = true;
    // Mirrors the Dead activity; the damage handler keeps it.
    bool dead = false;
    // x sideways, y forward, each -1 to 1.
    Vec2 movementInput;

    // The argument of SetWeapon is the slot (1 = first weapon; 0 = none).
    Activity SetWeapon{"SetWeapon"};
    Activity Run{"Run"};
    Activity Jump{"Jump"};
    Activity Crouch{"Crouch"};
    Activity Attack{"Attack"};
    Activity Reload{"Reload"};
    Activity Zoom{"Zoom"};
    Activity Interact{"Interact"};
    Activity Dead{"Dead"};

    // Shakes the view; the sign picks the side.
    Signal<float> HeadImpact;
    // A hit to show on the HUD; none clears it.
    Signal<std::optional<DamageInfo>> HUDDamageFlash;
    Signal<> CameraToggle3rdPerson;
    // Downward speed in metres per second when the player lands.
    Signal<float> FallImpact;

    // A PlayerEventListener is wired on its first registration; unregistering (or its
    // destruction) drops everything it wired.
    void registerListener(Behaviour& listener);
    void unregisterListener(Behaviour& listener);
    bool isRegistered(const Behaviour& listener) const;
    std::size_t listenerCount() const;

    // The handler of the player `object` belongs to: on it, up its parents, else anywhere in its
    // top-level parent's tree (switched off or not).
    static PlayerEventHandler* findFor(const GameObject& object);

private:
    std::vector<Activity*> activities();
    void disconnect(const Behaviour& listener);

    // Registrations are live wiring like the activities' listeners: a copied handler starts with
    // none, and the copied components register with it when they switch on.
    struct Registrations {
        std::vector<Ref<Behaviour>> refs;
        Registrations() = default;
        Registrations(const Registrations&) {}
        Registrations& operator=(const Registrations&) = delete;
    };
    Registrations listeners_;
};

} // namespace engine::fps
