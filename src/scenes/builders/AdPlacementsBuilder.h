#pragma once

#include "platform/core/Ref.h"
#include "scenes/MenuLook.h"

namespace engine {
class GameObject;
class Scene;
class Text;
} // namespace engine

namespace vantrel {

class Vantrel_WeaponMenuScript;
class Vantrol_MainMenuScript;

// Where the game shows its adverts, as a free mobile game would: a banner over the menu front and
// the shops, a big banner over the level-complete panel, a reward button on each of them, and the
// second network's banner and interstitial from the start-up on. Each scene builder makes one
// call here.
class AdPlacementsBuilder {
public:
    // The standard banner while the front is shown; a reward button paying the menu's reward.
    static void menuFront(engine::GameObject& front, engine::Ref<Vantrol_MainMenuScript> menu, const MenuColors& colors);
    // The big banner while the shop is open; a reward button paying the shop's reward.
    static void weaponShop(engine::GameObject& root, engine::Ref<Vantrel_WeaponMenuScript> shop, const MenuColors& colors);
    // The big banner while the shop is open; a reward panel (RewardedAdsCoinGet) on its header's
    // coin label. `leave` is the button that closes the shop: it also asks for the second
    // network's interstitial.
    static void skinShop(engine::GameObject& root, engine::Ref<engine::Text> coins, engine::GameObject& leave,
                         const MenuColors& colors);
    // The big banner over the level-complete panel and a 100-coin video with its dialog.
    static void levelComplete(engine::GameObject& panel);
    // The second network's banner and interstitial, on an object kept across loads.
    static void splash(engine::Scene& scene);

    AdPlacementsBuilder() = delete;
};

} // namespace vantrel
