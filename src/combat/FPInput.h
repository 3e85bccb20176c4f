#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/kits/fps/PlayerInput.h"

namespace vantrel {

// The player's input in the chapters mode: the touch controls mapped onto the kit's player
// states, the pistol selected at start, weapon changes from the swipe, the placement of the
// first rifle model, and the grenade button, which also brings the game out of a freeze.
class FPInput : public engine::fps::PlayerInput {
public:
    // Slots of the player's rig.
    static constexpr int pistolSlot = 1;
    static constexpr int assaultSlot = 2;
    static constexpr int grenadeSlot = 3;
    static constexpr float startSelectionDelaySeconds = 0.5f;
    static constexpr float grenadeRepeatRealSeconds = 0.2f;
    static constexpr float touchSensitivity = 0.057f;
    static constexpr int noReloadSpareRounds = 25;
    // Local positions of the first weapon model under the camera rig.
    static constexpr engine::Vec3 pistolPlacement{0.015f, 0.06f, 0.02f};
    static constexpr engine::Vec3 riflePlacement{-0.12f, 0.08f, 0.08f};
    static constexpr engine::Vec3 rifleZoomPlacement{0, 0.08f, 0.08f};

    bool crouchCheck = false;
    bool zoomCheck = false;
    // Weapon changes through SetPistol and SetAssault.
    int a = 0;
    bool check_change = false;
    float sensitivity = touchSensitivity;

    void onEnable() override;
    void onStart() override;

    void SetPistol();
    void SetAssault();

    engine::Vec2 rawLookVector() override;

protected:
    void updateInput() override;

private:
    engine::Routine SetVeaponSelectedByPlayer();
    engine::Routine Looper();
    void zoomButton();
    void grenadeButton();
    void selectGrenadeAndResume();
    engine::GameObject* firstWeaponModel() const;
    void placeFirstWeapon(engine::Vec3 local) const;

    bool fireHeld_ = false;
};

} // namespace vantrel
