#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine::fps {

class Weapon;

// How a weapon in hand moves, on the weapon's object: every round kicks its model back and up
// and flashes at the muzzle (a PointLight on the flash's object is flashed along, so each shot
// lights the scene for flashSeconds); the kick settles back; while the player reloads it the model is
// lowered and tilted and raised again over the weapon's reload time. The model moves about the
// pose it had at this behaviour's first frame.
class WeaponMotion : public Behaviour {
public:
    // What moves (the weapon's model) and what flashes (at the muzzle, moving with the model).
    Ref<GameObject> model;
    Ref<GameObject> flash;
    // Metres back and degrees up of a full kick, and how fast it settles (seconds to a third).
    float kickBack = 0.04f;
    float kickUp = 6.0f;
    float recoverSeconds = 0.12f;
    // How far down and how many degrees of roll the reload takes the model, at its middle.
    float reloadDrop = 0.18f;
    float reloadTilt = 35.0f;
    float flashSeconds = 0.05f;

    // 0 at rest, 1 just after a round.
    float kick() const { return kick_; }
    // How far the reload has come, 0 to 1; 0 while not reloading.
    float reloadShare() const;

    void onStart() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    bool reloading() const;
    void showFlash(bool on);
    void pose();

    Ref<Weapon> weapon_;
    Vec3 restPosition_;
    Quat restRotation_;
    int roundsSeen_ = 0;
    float kick_ = 0;
    float flashLeft_ = 0;
    float reloadElapsed_ = 0;
};

} // namespace engine::fps
