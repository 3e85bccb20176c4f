#pragma once

#include "frontend/Vantrel_WeaponMenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "scenes/WeaponModels.h"
#include "scenes/WeaponShopContent.h"

namespace vantrel {

// The weapon shop page of the main menu, built under a panel root of the menu's canvas: the shop
// behaviour, its tabs, browse, buy and select buttons, the stat bars and labels, and the weapons
// themselves turning in the preview as the missions' models. The page runs the shop each time
// its root is switched on.
class WeaponShopBuilder {
public:
    struct Panel {
        engine::Ref<engine::GameObject> page;
        engine::Ref<Vantrel_WeaponMenuScript> shop;
        // Leads back to the menu: the menu wires it.
        engine::Ref<engine::Button> back;
    };

    static Panel build(engine::GameObject& parent, const WeaponShopContent& content, const WeaponModels& models);

    WeaponShopBuilder() = delete;

private:
    static void buildModels(Vantrel_WeaponMenuScript& shop, engine::GameObject& page, const WeaponShopContent& content,
                            const WeaponModels& models);
    static void buildDetails(Vantrel_WeaponMenuScript& shop, engine::GameObject& page, const WeaponShopContent& content);
    static void buildButtons(Vantrel_WeaponMenuScript& shop, engine::GameObject& page, const WeaponShopContent& content);
};

} // namespace vantrel
