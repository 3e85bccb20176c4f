#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace engine::fps {

// The hub the player's components talk through: its values (health, the current weapon's loaded
// and spare ammunition, pause and input flags) and the listeners registered with it.
class PlayerEventHandler : public Behaviour {
public:
    float health = 100;
    float maxHealth = 100;
    // Rounds in the current weapon's magazine, and spare rounds for it.
    int currentWeaponAmmoCount = 0;
    int currentWeaponClipCount = 0;
    bool paused = false;
    bool gameplayInputAllowed = true;
    bool dead = false;
    Vec2 movementInput;

    void registerListener(Behaviour& listener);
    void unregisterListener(Behaviour& listener);
    bool isRegistered(const Behaviour& listener) const;
    std::size_t listenerCount() const;

private:
    std::vector<Ref<Behaviour>> listeners_;
};

} // namespace engine::fps
