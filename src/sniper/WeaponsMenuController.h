#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sniper/RifleStatLabels.h"

#include <string>
#include <vector>

namespace vantrel {

// The sniper mode's weapons panel: browses the five sniper and five assault rifles, shows a
// rifle's stats at its upgrade level, buys rifles (coins >= price), chooses the rifle in use and
// opens the upgrade panel. Short of coins, it opens the alert dialog.
class WeaponsMenuController : public engine::Behaviour {
public:
    static constexpr int rifleCount = 5;
    static constexpr const char* notEnoughCoins = "Not Enough Coins! Please watch Reward Video.";

    // Scene-wired.
    engine::Ref<engine::Text> HeaderCash;
    // The family browsed: 0 sniper rifles, 1 assault rifles.
    int MenuSelected = 0;
    int sniperGunSelected = 0;
    int assaultGunSelected = 0;
    std::vector<engine::Ref<engine::GameObject>> SniperRifles;
    std::vector<engine::Ref<engine::GameObject>> AssaultRifles;
    std::vector<int> SniperPrices;
    std::vector<int> AssaultPrices;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> selectBtn;
    engine::Ref<engine::GameObject> upgradeBtn;
    // Its parent is the price panel, shown only for a rifle not owned.
    engine::Ref<engine::Text> WeaponPrice;
    engine::Ref<engine::GameObject> AllWeapons;
    engine::Ref<engine::GameObject> AlertDialog;
    engine::Ref<engine::GameObject> maxZoom;
    engine::Ref<engine::GameObject> UpgradeMenu;
    // The rifle buttons of each family: the row of the family shown is shown.
    engine::Ref<engine::GameObject> SniperList;
    engine::Ref<engine::GameObject> AssaultList;
    // The family tabs: the one of the family shown wears chosenTabColor.
    engine::Ref<engine::Image> SniperTab;
    engine::Ref<engine::Image> AssaultTab;
    engine::Color tabColor;
    engine::Color chosenTabColor;
    RifleStatLabels stats;
    // The name of the rifle shown (its display object's name).
    engine::Ref<engine::Text> GunNameText;

    void onEnable() override;
    // Leaving the panel closes the alert, which would otherwise greet the next visit.
    void onDisable() override;

    void showSniperGuns(int g);
    void showAssaultGuns(int g);
    // The family tabs: the browsed rifle of the family becomes the rifle in use.
    void SelectSniperGunMenu();
    void SelectAssaultGunMenu();
    void SelectSniperGun(int i);
    void SelectAssaultGun(int i);
    void BuyGun();
    void SelectGun();
    void UpgradeGun();
    void DeactivateAllGuns();
    void ResetSettings();
    void SelectredGunStats(int sniper);
    void SelectredGunStatsAssault(int sniper);

private:
    struct Family;
    static const Family& family(int menu);

    void showOnly(const std::vector<engine::Ref<engine::GameObject>>& shown, int g);
    void selectGun(const Family& f, int i);
    void showCash();
    void showFamily(int menu);
};

} // namespace vantrel
