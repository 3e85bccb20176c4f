#pragma once

#include "combat/GunSwipeTouchScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace engine::fps {
class PlayerEventHandler;
class WeaponHandler;
} // namespace engine::fps

namespace vantrel {

// The HUD's read-outs of the player as he is in play, refreshed after the frame's other per-frame
// calls: the health (0 once dead), the rounds loaded in the firearm in hand and its spare rounds,
// or with the grenade thrower in hand the grenades left, and the icon of the weapon in hand.
//
// The behaviours that write some of these labels too keep doing so: the damage handler writes the
// health as it was before each hit, and the ammunition display starts only 7 s into the first
// stage. Their texts stand until this has shown the state that followed.
class HudReadouts : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Text> health;
    engine::Ref<engine::Text> ammoCaption;
    engine::Ref<engine::Text> rounds;
    engine::Ref<engine::Text> spare;
    engine::Ref<engine::Text> grenadesLeft;
    // The pistol and rifle icons are the weapon switch's; the grenade's is its own.
    engine::Ref<GunSwipeTouchScript> weaponSwitch;
    engine::Ref<engine::GameObject> grenadeIcon;
    std::string ammoTitle;
    std::string grenadesTitle;

    void onLateUpdate() override;

private:
    enum class InHand { Nothing, Pistol, Rifle, Grenades };
    // The text last made for a read-out and the value (its bits) it was made from: a frame whose
    // value is the same compares the label with it instead of formatting again.
    struct Made {
        std::uint32_t bits = 0;
        bool made = false;
        std::string text;
    };

    InHand inHand(const engine::fps::WeaponHandler& weapons) const;
    void showHealth(const engine::fps::PlayerEventHandler& events);
    void showAmmunition(InHand held, const engine::fps::PlayerEventHandler& events);
    void showIcon(InHand held);

    Made health_, rounds_, spare_, grenades_;
};

} // namespace vantrel
