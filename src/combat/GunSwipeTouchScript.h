#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace engine {
struct Touch;
}

namespace vantrel {

class FPInput;

// Switches between the pistol and the rifle by a horizontal swipe in a zone of the screen or by
// the two weapon-change buttons, and shows the icon of the weapon in hand.
class GunSwipeTouchScript : public engine::Behaviour {
public:
    static constexpr float zoneX = 1300;
    static constexpr float zoneY = 810;

    // First and last point of the current touch, screen pixels.
    engine::Vec3 fp;
    engine::Vec3 lp;
    // Scene-wired: the player carrying FPInput, and the icons by shop index.
    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> pistal;
    std::vector<engine::Ref<engine::GameObject>> riffle;
    // The carried weapons' icons.
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;
    engine::Rect topLeft;
    float dragDistance = 0;
    // 0: pistol in hand, 1: rifle.
    int counter = 0;

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;

    void RightWeaponChange();
    void LeftWeaponChange();

private:
    void follow(const engine::Touch& touch);
    void decide();
    void pistolInHand();
    void rifleInHand();
    FPInput* input() const;
};

} // namespace vantrel
