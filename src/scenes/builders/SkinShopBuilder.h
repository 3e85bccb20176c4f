#pragma once

#include "frontend/Vantrel_characterSkinChanger.h"
#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "scenes/SkinCatalog.h"
#include "scenes/SkinShopContent.h"

#include <vector>

namespace vantrel {

// The skin shop page of the main menu, built under a panel root of the menu's canvas: the
// character turning in the preview in the skin shown, the lock over a skin not owned, its price,
// buy, select and owned marker, and a chooser per skin. The page runs the shop each time its
// root is switched on.
class SkinShopBuilder {
public:
    struct Panel {
        engine::Ref<engine::GameObject> page;
        engine::Ref<Vantrel_characterSkinChanger> shop;
        // Leads back to the menu: the menu wires it.
        engine::Ref<engine::Button> back;
        std::vector<engine::Ref<engine::Button>> choosers;
    };

    static Panel build(engine::GameObject& parent, const SkinShopContent& content, const SkinCatalog& skins);

    SkinShopBuilder() = delete;

private:
    static void buildPreview(Vantrel_characterSkinChanger& shop, engine::GameObject& page,
                             const SkinShopContent& content, const SkinCatalog& skins);
    static void buildDetails(Vantrel_characterSkinChanger& shop, engine::GameObject& page,
                             const SkinShopContent& content, engine::Ref<vantrel_moneyManagerScript> balance);
    static std::vector<engine::Ref<engine::Button>> buildChoosers(Vantrel_characterSkinChanger& shop,
                                                                  engine::GameObject& page,
                                                                  const SkinShopContent& content,
                                                                  const SkinCatalog& skins);
};

} // namespace vantrel
