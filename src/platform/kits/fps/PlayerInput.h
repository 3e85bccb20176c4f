#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace engine::touch {
class Controls;
}

namespace engine::fps {

class PlayerEventHandler;
class WeaponHandler;

// Turns the player's controls into the event handler's activities and movement input, and
// gives the camera its raw look vector. Disabled, the player cannot act: the movement input
// is cleared and running and firing stop. The missions switch it on and off.
//
// The kit's own mapping reads the named controls of the touch kit; a game replaces it by
// overriding updateInput and rawLookVector. Neither is asked for while the game is paused or
// gameplay input is not allowed.
class PlayerInput : public Behaviour {
public:
    // Look axis units to raw look units, before the camera's own sensitivity.
    float lookSensitivity = 0.1f;
    // Forward input above this runs.
    float runThreshold = 0.8f;

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // The look for this frame, in the camera's raw look units: x turns right, y looks up.
    virtual Vec2 rawLookVector();
    // Whether the camera should read rawLookVector this frame.
    bool lookAllowed();

protected:
    // One frame of input; called only when input is allowed.
    virtual void updateInput();
    PlayerEventHandler* events();
    const touch::Controls& controls() const;

private:
    bool inputAllowed();
    void selectNeighbourWeapon(int step);

    Ref<PlayerEventHandler> events_;
    Ref<WeaponHandler> weapons_;
};

} // namespace engine::fps
