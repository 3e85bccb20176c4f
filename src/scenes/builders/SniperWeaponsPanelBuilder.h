#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "scenes/SecondModeContent.h"
#include "sniper/MainMenu.h"
#include "sniper/WeaponsMenuController.h"

namespace vantrel {

// The weapons panel of the sniper mode's menu, under its panel root: the header (back, title,
// coins), the browsing area (family tabs, one button per rifle, the turning rifle, its stats,
// price and buy / use / upgrade buttons) and the not-enough-coins dialog over it.
class SniperWeaponsPanelBuilder {
public:
    struct Panel {
        engine::Ref<WeaponsMenuController> shop;
        engine::Ref<engine::Button> back;
    };

    static Panel build(engine::GameObject& root, const SecondModeContent& content, MainMenu& menu);

    SniperWeaponsPanelBuilder() = delete;

private:
    static void buildBrowsing(WeaponsMenuController& shop, engine::GameObject& area, const SecondModeContent& content);
    static void buildActions(WeaponsMenuController& shop, engine::GameObject& area, const SecondModeContent& content);
    static void buildAlert(WeaponsMenuController& shop, engine::GameObject& page, const SecondModeContent& content,
                           MainMenu& menu);
};

} // namespace vantrel
