#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "sniper/RifleStatLabels.h"

#include <vector>

namespace vantrel {

// The sniper mode's upgrade panel: the rifle in use of one family with its stats, and the next
// upgrade level for sale (coins > cost) until the rifle is at level 3 ("Level 4").
class UpgradeMenuController : public engine::Behaviour {
public:
    static constexpr int topLevel = 3;

    // The family shown: 0 sniper, 1 assault; set by the weapons panel. Survives scene loads.
    static inline int GunTypeSelected = 0;

    // Scene-wired.
    engine::Ref<engine::GameObject> Snipers;
    engine::Ref<engine::GameObject> AssaultRifles;
    std::vector<engine::Ref<engine::GameObject>> SnipersArray;
    std::vector<engine::Ref<engine::GameObject>> AssaultRiflesArray;
    engine::Ref<engine::GameObject> UpdateButton;
    engine::Ref<engine::GameObject> maxZoom;
    RifleStatLabels stats;
    // The name of the rifle shown (its display object's name).
    engine::Ref<engine::Text> GunNameText;
    // The coin label of the panel's header, written after a purchase.
    engine::Ref<engine::Text> HeaderCash;

    void onEnable() override;
    void SelectredGunStats(int sniper);
    void SelectredGunStatsAssault(int sniper);
    // The upgrade button, for whichever family is shown.
    void setUpdateOfSniperPurchased();
    void setUpdateOfAssaultPurchased();

    int shownRifle() const { return selectedSniperGun; }

private:
    struct Family;
    static const Family& family(int gunType);

    void show(const Family& f);
    void showStats(const Family& f, int rifle);
    void buyUpgrade(const Family& f);

    int selectedSniperGun = 0;
};

} // namespace vantrel
