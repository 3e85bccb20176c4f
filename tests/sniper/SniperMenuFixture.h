#pragma once

#include "frontend/FrontEndFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vantrel::testing {

// "SniperMenu" as shipped, on the front end's fixture, with the mode's process-wide menu state
// back at its start-up values and the first start already made (as the chapters' menu would
// have), unless a test clears "FirstTime" before loading.
class SniperMenuFixture : public FrontEndFixture {
protected:
    static constexpr const char* sniperMenu = "SniperMenu";
    static constexpr const char* weapons = "Canvas/WeaponsMenu/WeaponsPage/AllWeapons";
    static constexpr const char* upgrades = "Canvas/UpgradesMenu/UpgradesPage";

    void SetUp() override;
    void TearDown() override;

    // A coin balance and the first start made, then the menu.
    void openMenu(int coins);
    std::string text(std::string_view path) { return at(path).getComponent<engine::Text>()->text; }
    bool interactable(std::string_view path) { return at(path).getComponent<engine::Button>()->interactable; }
    // The weapons panel from the main panel, then a rifle of a family (0 sniper, 1 assault).
    void openWeapons();
    void browse(int family, int rifle);
    void openUpgrades();
};

} // namespace vantrel::testing
