/*
 * Runs one upgrade panel for two rifle families by passing a Family table of member and function
 * pointers through the same code. Enabling the panel picks the family from GunTypeSelected, shows
 * the model of its rifle in use and hands that rifle to showStats. showStats records it in
 * selectedSniperGun, which buyUpgrade reads, so a purchase applies to the rifle whose stats were
 * shown last. After a purchase or a refusal the stats are drawn again from the store.
 */
#include "sniper/UpgradeMenuController.h"

#include "missions/AlertDialogController.h"
#include "sniper/MainMenu.h"
#include "sniper/WeaponsMenuController.h"
#include "store/GameConstants.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vantrel {

namespace {

using Store = GameConstants;
using Objects = std::vector<engine::Ref<engine::GameObject>>;
using Row = std::vector<std::string>;

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

// An index that matches no entry hides the whole list, as show does with -1 for the other family.
void showOnly(const Objects& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        setShown(list[i], static_cast<int>(i) == index);
    }
}

int parsedCost(const Row& row) {
    int cost = 0;
    if (row.size() == RifleStatLabels::rowSize) {
        const std::string& text = row[RifleStatLabels::costAt];
        // from_chars leaves cost at 0 when the text does not start with a number, and it throws
        // nothing.
        std::from_chars(text.data(), text.data() + text.size(), cost);
    }
    return cost;
}

} // namespace

// What differs between the two families: their group, models, keys and stat table.
struct UpgradeMenuController::Family {
    engine::Ref<engine::GameObject> UpgradeMenuController::*group;
    engine::Ref<engine::GameObject> UpgradeMenuController::*otherGroup;
    Objects UpgradeMenuController::*models;
    Objects UpgradeMenuController::*otherModels;
    int (*inUse)();
    int (*level)(int);
    void (*setLevel)(int, int);
    std::vector<std::string>& (*row)(int, int);
    bool zoomRow;
};

const UpgradeMenuController::Family& UpgradeMenuController::family(int gunType) {
    static const Family sniper{&UpgradeMenuController::Snipers,       &UpgradeMenuController::AssaultRifles,
                               &UpgradeMenuController::SnipersArray,  &UpgradeMenuController::AssaultRiflesArray,
                               &Store::getGunSniper,                  &Store::GetSniperLevelUpdate,
                               &Store::SetSniperLevelUpdate,          &Store::getUpdatesSniper,
                               true};
    static const Family assault{&UpgradeMenuController::AssaultRifles, &UpgradeMenuController::Snipers,
                                &UpgradeMenuController::AssaultRiflesArray, &UpgradeMenuController::SnipersArray,
                                &Store::getGunAssault,                 &Store::GetAssaultLevelUpdate,
                                &Store::SetAssaultLevelUpdate,         &Store::getUpdatesAssault,
                                false};
    // Every gunType other than 0 selects assault. Both tables are function-local statics, so the
    // returned reference stays valid after the call.
    return gunType != 0 ? assault : sniper;
}

// Always the rifle in use of the family, not the one last browsed.
void UpgradeMenuController::onEnable() {
    Store::menuSelected = MainMenu::UpgradesString;
    show(family(GunTypeSelected));
}

void UpgradeMenuController::show(const Family& f) {
    setShown(this->*f.group, true);
    setShown(this->*f.otherGroup, false);
    const int rifle = f.inUse();
    showOnly(this->*f.models, rifle);
    showOnly(this->*f.otherModels, -1);
    if (GunNameText) {
        const Objects& models = this->*f.models;
        // Both bounds and the reference are tested before name() is called, so a rifle without a
        // model gets an empty name.
        const bool known = rifle >= 0 && rifle < static_cast<int>(models.size()) && models[static_cast<std::size_t>(rifle)];
        GunNameText->setText(known ? models[static_cast<std::size_t>(rifle)]->name() : std::string());
    }
    showStats(f, rifle);
    setShown(maxZoom, f.zoomRow);
}

// Also makes this rifle the one the next purchase upgrades, since showStats stores the index.
void UpgradeMenuController::SelectredGunStats(int sniper) { showStats(family(0), sniper); }

void UpgradeMenuController::SelectredGunStatsAssault(int sniper) { showStats(family(1), sniper); }

// A rifle the tables lack (the chapters mode's assault rifles 5 and 6) shows blank stats and
// no upgrade; a stored level outside 0-3 (damaged data) counts as the nearest level.
void UpgradeMenuController::showStats(const Family& f, int rifle) {
    selectedSniperGun = rifle;
    const int level = std::clamp(f.level(rifle), 0, topLevel);
    const Row current = f.row(rifle, level);
    stats.showStats(current);
    if (level == topLevel || current.empty()) {
        setShown(UpdateButton, false);
        return;
    }
    setShown(UpdateButton, true);
    // The stats above come from the current row, the price and level label from the next: at level
    // 1, row 1 supplies the stats and row 2 the cost.
    stats.showCostAndLevel(f.row(rifle, level + 1));
}

void UpgradeMenuController::setUpdateOfSniperPurchased() {
    if (GunTypeSelected != 0) {
        setShown(maxZoom, false);
        setUpdateOfAssaultPurchased();
        return;
    }
    buyUpgrade(family(0));
}

void UpgradeMenuController::setUpdateOfAssaultPurchased() { buyUpgrade(family(1)); }

// A balance equal to the cost is not enough.
void UpgradeMenuController::buyUpgrade(const Family& f) {
    const int rifle = selectedSniperGun;
    const int level = std::clamp(f.level(rifle), 0, topLevel);
    // The level test keeps the lookup at row 3 or below; at the top level an empty row stands for
    // nothing to buy.
    const Row next = level < topLevel ? f.row(rifle, level + 1) : Row{};
    if (next.empty()) {
        // Nothing left to sell (the button is hidden then).
        showStats(f, rifle);
        return;
    }
    const int cost = parsedCost(next);
    if (cost < Store::getCash()) {
        f.setLevel(rifle, level + 1);
        Store::DecrementCash(cost);
        if (HeaderCash) {
            HeaderCash->setText(std::to_string(Store::getCash()));
        }
    } else {
        // Shown the next time the alert dialog opens; this panel opens none itself.
        AlertDialogController::MessageText = WeaponsMenuController::notEnoughCoins;
    }
    // Redraws after either outcome; after a sale from level 1 it reads the stored level 2 and
    // offers row 3.
    showStats(f, rifle);
}

} // namespace vantrel
