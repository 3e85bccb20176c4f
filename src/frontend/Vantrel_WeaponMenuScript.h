#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The chapters mode's weapon shop: one pistol or assault rifle at a time with its stat bars,
// upgrade level, name and price; browse, buy with coins, choose what to carry into the missions.
// Showing the screen always opens the pistol tab at pistol 0.
class Vantrel_WeaponMenuScript : public engine::Behaviour {
public:
    // Browsing wraps after these, whatever the lists hold.
    static constexpr int pistolCount = 3;
    static constexpr int assaultCount = 7;
    static constexpr float noticeSeconds = 1.0f;
    static constexpr int videoReward = 200;

    // Scene-wired.
    engine::Ref<engine::Text> HeaderCash;
    std::vector<engine::Ref<engine::GameObject>> AssaultRifles;
    std::vector<engine::Ref<engine::GameObject>> PistolRifles;
    std::vector<int> AssaultPrices;
    std::vector<int> PistolPrices;
    engine::Ref<engine::GameObject> selectBtn;
    engine::Ref<engine::GameObject> buyBtn;
    // Its parent is the price panel.
    engine::Ref<engine::Text> WeaponPrice;
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<engine::Image> PistolPower;
    engine::Ref<engine::Image> PistolRecoilTimeText;
    engine::Ref<engine::Image> PistolStabilityText;
    engine::Ref<engine::Image> PistolReloadTimeText;
    engine::Ref<engine::Text> LevelNumberText;
    engine::Ref<engine::Text> GunNameText;

    void onEnable() override;
    void onDisable() override;

    // Tab buttons.
    void SelectPistolGunMenu();
    void SelectAssaultGunMenu();
    // Browse buttons, on whichever tab is shown.
    void ShowNextPistol();
    void ShowPreviousPistol();

    void SelectPistolGun(int index);
    void SelectAssaultGun(int index);
    void showPistolGuns(int index);
    void showAssaultGuns(int index);
    void SelectGunInHolder();
    void SelectredGunStats(int index);
    void SelectredGunStatsAssault(int index);

    void BuyGun();
    void SelectGun();
    void DeactivateAllGuns();
    void ResetSettings();
    void SetCashOnVideoClomplete();

private:
    struct StatScale {
        float power;
        float recoil;
        float stability;
        float reload;
    };
    static constexpr StatScale pistolBest{70, 3, 32, 1.5f};
    static constexpr StatScale assaultBest{55, 1.5f, 63, 0.5f};

    void showOwnership(bool owned, bool carried, const std::vector<int>& prices, int index);
    void showStats(const std::vector<std::string>& row, StatScale best, const std::vector<int>& prices, int index);
    void showHeaderCash();
    engine::Routine notEnoughCoins();

    int PistolGunSelected = 0;
    int assaultGunSelected = 0;
    // 0 pistols, 1 assault rifles: the tab shown.
    int MenuSelected = 0;
    int pistolIndexShow = 0;
    int AssaultIndexShow = 0;
    // The tab chosen with the tab buttons: what the buy button buys from.
    bool riffle_check = false;
};

} // namespace vantrel
