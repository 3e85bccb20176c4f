/*
 * Browses, buys and equips rifles of two families through one set of routines driven by a Family
 * table. selectGun is the centre: it records the family in MenuSelected and the rifle in that
 * family's browsed index, then redraws models, buttons, price, stats and tabs. BuyGun, SelectGun
 * and UpgradeGun take no argument and act on that recorded state. Buying and equipping write to
 * the store and then call selectGun again, so the buttons follow the stored values.
 */
#include "sniper/WeaponsMenuController.h"

#include "missions/AlertDialogController.h"
#include "sniper/UpgradeMenuController.h"
#include "store/GameConstants.h"

#include <algorithm>

namespace vantrel {

namespace {

using Store = GameConstants;
using Objects = std::vector<engine::Ref<engine::GameObject>>;

void showObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

void showName(const engine::Ref<engine::Text>& label, const Objects& models, int i) {
    if (label) {
        const bool known = i >= 0 && i < static_cast<int>(models.size()) && models[static_cast<std::size_t>(i)];
        label->setText(known ? models[static_cast<std::size_t>(i)]->name() : std::string());
    }
}

int priceOf(const std::vector<int>& prices, int i) {
    return i >= 0 && i < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(i)] : 0;
}

} // namespace

// What differs between the two families: their keys, lists and whether the zoom row shows.
struct WeaponsMenuController::Family {
    int menu;
    // Pointers to members let shared code reach either family's fields: this->*f.browsed is
    // sniperGunSelected for one table and assaultGunSelected for the other.
    int WeaponsMenuController::*browsed;
    Objects WeaponsMenuController::*models;
    std::vector<int> WeaponsMenuController::*prices;
    int (*owned)(int);
    void (*setOwned)(int, int);
    int (*inUse)();
    void (*setInUse)(int);
    void (WeaponsMenuController::*showStats)(int);
    bool zoomRow;
};

const WeaponsMenuController::Family& WeaponsMenuController::family(int menu) {
    static const Family sniper{0,
                               &WeaponsMenuController::sniperGunSelected,
                               &WeaponsMenuController::SniperRifles,
                               &WeaponsMenuController::SniperPrices,
                               &Store::getSniperUnlock,
                               &Store::setSniperUnlock,
                               &Store::getGunSniper,
                               &Store::setGunSniper,
                               &WeaponsMenuController::SelectredGunStats,
                               true};
    static const Family assault{1,
                                &WeaponsMenuController::assaultGunSelected,
                                &WeaponsMenuController::AssaultRifles,
                                &WeaponsMenuController::AssaultPrices,
                                &Store::getAssaultUnlock,
                                &Store::setAssaultUnlock,
                                &Store::getGunAssault,
                                &Store::setGunAssault,
                                &WeaponsMenuController::SelectredGunStatsAssault,
                                false};
    return menu == 0 ? sniper : assault;
}

// Besides the zoom row, the panel opens on the browsed rifle of the family the mode plays, so
// its buttons, price and stats always belong to the rifle shown. The rifle in use stays.
void WeaponsMenuController::onEnable() {
    showObject(maxZoom, Store::modeSelected != 1);
    selectGun(family(Store::modeSelected == 1 ? 1 : 0), Store::modeSelected == 1 ? assaultGunSelected : sniperGunSelected);
}

void WeaponsMenuController::onDisable() {
    showObject(AlertDialog, false);
    // Restores what a refused BuyGun hid, so the next visit does not start without it.
    showObject(AllWeapons, true);
}

void WeaponsMenuController::showOnly(const Objects& shown, int g) {
    for (const Objects* list : {&SniperRifles, &AssaultRifles}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Lists are compared by address, so shown must be the member itself: a copy with equal
            // contents would hide everything. Entries of the other family fail the test and are
            // hidden too.
            showObject((*list)[i], list == &shown && static_cast<int>(i) == g);
        }
    }
}

void WeaponsMenuController::showSniperGuns(int g) {
    sniperGunSelected = g;
    showOnly(SniperRifles, g);
    showObject(maxZoom, true);
}

void WeaponsMenuController::showAssaultGuns(int g) {
    assaultGunSelected = g;
    showOnly(AssaultRifles, g);
    showObject(maxZoom, false);
}

void WeaponsMenuController::SelectSniperGunMenu() {
    MenuSelected = 0;
    Store::setGunSniper(sniperGunSelected);
}

void WeaponsMenuController::SelectAssaultGunMenu() {
    MenuSelected = 1;
    Store::setGunAssault(assaultGunSelected);
}

void WeaponsMenuController::SelectSniperGun(int i) { selectGun(family(0), i); }

void WeaponsMenuController::SelectAssaultGun(int i) { selectGun(family(1), i); }

void WeaponsMenuController::selectGun(const Family& f, int i) {
    MenuSelected = f.menu;
    this->*f.browsed = i;
    showOnly(this->*f.models, i);
    showName(GunNameText, this->*f.models, i);
    const bool owned = f.owned(i) == 1;
    // At most one of the three buttons shows. With rifle 0 owned and in use, rifle 0 gets
    // upgradeBtn, an owned rifle 2 gets selectBtn, and a rifle not owned gets buyBtn.
    showObject(buyBtn, !owned);
    showObject(upgradeBtn, owned && f.inUse() == i);
    showObject(selectBtn, owned && f.inUse() != i);
    if (WeaponPrice) {
        if (engine::GameObject* panel = WeaponPrice->gameObject().parent()) {
            panel->setActive(!owned);
        }
        // An owned rifle leaves the old price in the label, since the panel around it is hidden
        // then.
        if (!owned) {
            WeaponPrice->setText(std::to_string(priceOf(this->*f.prices, i)));
        }
    }
    (this->*f.showStats)(i);
    showObject(maxZoom, f.zoomRow);
    showFamily(f.menu);
}

void WeaponsMenuController::BuyGun() {
    const Family& f = family(MenuSelected);
    const int i = this->*f.browsed;
    const int price = priceOf(this->*f.prices, i);
    // A balance equal to the price is enough here, unlike in the upgrade panel's buyUpgrade: 500
    // coins buy a rifle priced 500.
    if (Store::getCash() >= price) {
        f.setOwned(i, 1);
        Store::DecrementCash(price);
        showCash();
        // Buying does not put the rifle in use, so this redraw normally swaps buyBtn for
        // selectBtn.
        selectGun(f, i);
        return;
    }
    // The text is set before the dialog becomes active, so that it is there when the dialog opens.
    AlertDialogController::MessageText = notEnoughCoins;
    showObject(AllWeapons, false);
    showObject(AlertDialog, true);
}

void WeaponsMenuController::SelectGun() {
    const Family& f = family(MenuSelected);
    f.setInUse(this->*f.browsed);
    // Redrawn after setInUse, so selectBtn gives way to upgradeBtn for an owned rifle.
    selectGun(f, this->*f.browsed);
}

void WeaponsMenuController::UpgradeGun() {
    // Must precede the activation below, since the upgrade panel's onEnable reads GunTypeSelected
    // to pick its family.
    UpgradeMenuController::GunTypeSelected = MenuSelected;
    gameObject().setActive(false);
    showObject(UpgradeMenu, true);
}

void WeaponsMenuController::DeactivateAllGuns() {
    // The temporary empty list has the address of neither member, so every model of both families
    // is hidden.
    showOnly({}, -1);
    for (const auto* button : {&buyBtn, &selectBtn, &upgradeBtn}) {
        showObject(*button, false);
    }
}

void WeaponsMenuController::ResetSettings() { Store::resetPlayerPreff(); }

// A stored level outside 0-3 (damaged data) shows the nearest row rather than none.
void WeaponsMenuController::SelectredGunStats(int sniper) {
    const auto& row = Store::getUpdatesSniper(sniper, std::clamp(Store::GetSniperLevelUpdate(sniper), 0, 3));
    stats.showStats(row);
    // Cost and level label come from the rifle's current row, while the upgrade panel takes them
    // from the next: at level 1 this panel reads row 1, that one row 2.
    stats.showCostAndLevel(row);
}

void WeaponsMenuController::SelectredGunStatsAssault(int sniper) {
    const auto& row = Store::getUpdatesAssault(sniper, std::clamp(Store::GetAssaultLevelUpdate(sniper), 0, 3));
    stats.showStats(row);
    stats.showCostAndLevel(row);
}

void WeaponsMenuController::showFamily(int menu) {
    showObject(SniperList, menu == 0);
    showObject(AssaultList, menu == 1);
    if (SniperTab) {
        SniperTab->color = menu == 0 ? chosenTabColor : tabColor;
    }
    if (AssaultTab) {
        AssaultTab->color = menu == 1 ? chosenTabColor : tabColor;
    }
}

// Reads the balance from the store rather than computing it, so it has to be called after
// DecrementCash.
void WeaponsMenuController::showCash() {
    if (HeaderCash) {
        HeaderCash->setText(std::to_string(Store::getCash()));
    }
}

} // namespace vantrel
