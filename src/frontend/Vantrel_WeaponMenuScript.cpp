/*
 * Drives the weapon shop: browsing two classes of guns, showing price and stats, buying with
 * stored coins and choosing the gun to carry. Selecting a gun shows its model, then showOwnership
 * sets the buttons and price and showStats fills the bars. Ownership, carried guns, upgrade levels
 * and cash live in the store, so BuyGun and SelectGun write there first and then select the gun
 * again to redraw it. MenuSelected and riffle_check both record the open class and are set
 * together when a tab opens.
 */
#include "frontend/Vantrel_WeaponMenuScript.h"

#include "platform/core/DecimalText.h"
#include "platform/core/Log.h"
#include "store/Vantrel_GameConstants.h"

#include <algorithm>
#include <string>

namespace vantrel {

namespace {

using Store = Vantrel_GameConstants;

// The table's highest upgrade level; a stored level beyond it (damaged data) shows the top row.
constexpr int topLevel = 3;
// Positions in a stat row (Vantrel_GameConstants::getUpdatesPistol).
constexpr std::size_t powerAt = 0;
constexpr std::size_t recoilAt = 1;
constexpr std::size_t stabilityAt = 2;
constexpr std::size_t reloadAt = 3;
// Position 4 of a row is not read here.
constexpr std::size_t labelAt = 5;
constexpr std::size_t nameAt = 6;
constexpr std::size_t rowSize = 7;

// Unwired objects are ignored, so callers can pass scene references without checking them.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

// Only `index` of the list shown.
void showOnly(const std::vector<engine::Ref<engine::GameObject>>& models, int index) {
    // An index outside the list matches no entry and hides every model.
    for (std::size_t i = 0; i < models.size(); ++i) {
        setShown(models[i], static_cast<int>(i) == index);
    }
}

void hideFirst(const std::vector<engine::Ref<engine::GameObject>>& models, std::size_t count) {
    // The count is capped at the list length, so a scene with fewer models wired is not read past
    // its end.
    for (std::size_t i = 0; i < std::min(count, models.size()); ++i) {
        setShown(models[i], false);
    }
}

int priceOf(const std::vector<int>& prices, int index) {
    // An index outside the price list gives 0 instead of reading past the end.
    return index >= 0 && static_cast<std::size_t>(index) < prices.size() ? prices[static_cast<std::size_t>(index)] : 0;
}

float parsed(const std::string& text) {
    float value = 0;
    engine::DecimalText::parse(text, value);
    return value;
}

void fill(const engine::Ref<engine::Image>& bar, float share) {
    if (bar) {
        // Held to 0 to 1, so a value better than the column's best shows a full bar.
        bar->setFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

engine::Ref<engine::GameObject> objectOf(const engine::Ref<engine::Text>& label) {
    // An unwired label gives an empty reference, which setShown ignores.
    return label ? engine::Ref<engine::GameObject>(&label->gameObject()) : nullptr;
}

// A stored 5 becomes 3 and a stored -1 becomes 0, so the row lookup gets a level from 0 to 3.
int upgradeLevel(int stored) { return std::clamp(stored, 0, topLevel); }

} // namespace

void Vantrel_WeaponMenuScript::onEnable() {
    // The first gun of each class is marked as owned before anything is drawn, because
    // SelectPistolGun below reads the unlock to choose between the buy and select buttons.
    Store::setPistolUnlock(0, 1);
    Store::setAssaultUnlock(0, 1);
    MenuSelected = 0;
    riffle_check = false;
    showPistolGuns(0);
    pistolIndexShow = 0;
    SelectPistolGun(0);
}

void Vantrel_WeaponMenuScript::onDisable() {
    // onEnable shows a pistol without touching the assault models, so both lists are cleared on
    // the way out.
    hideFirst(AssaultRifles, AssaultRifles.size());
    hideFirst(PistolRifles, PistolRifles.size());
    // Leaving stops the notice's timer; without this it would greet the next visit.
    setShown(objectOf(NotificationText), false);
}

void Vantrel_WeaponMenuScript::SelectPistolGunMenu() {
    MenuSelected = 0;
    showPistolGuns(0);
    pistolIndexShow = 0;
    SelectPistolGun(0);
    hideFirst(AssaultRifles, assaultCount);
    // BuyGun picks its class by riffle_check, while the arrows and SelectGun go by MenuSelected,
    // so a tab switch has to set both.
    riffle_check = false;
}

void Vantrel_WeaponMenuScript::SelectAssaultGunMenu() {
    hideFirst(PistolRifles, pistolCount);
    MenuSelected = 1;
    showAssaultGuns(0);
    AssaultIndexShow = 0;
    SelectAssaultGun(0);
    riffle_check = true;
}

void Vantrel_WeaponMenuScript::ShowNextPistol() {
    if (MenuSelected == 1) {
        // Browsing wraps round: from the last index, assaultCount - 1, the next gun is 0. The
        // index shown and the gun selected move together, so buying acts on the gun in view.
        if (AssaultIndexShow != assaultCount - 1) {
            ++AssaultIndexShow;
            SelectAssaultGun(AssaultIndexShow);
            showAssaultGuns(AssaultIndexShow);
        } else {
            showAssaultGuns(0);
            SelectAssaultGun(0);
            AssaultIndexShow = 0;
        }
        return;
    }
    if (pistolIndexShow != pistolCount - 1) {
        ++pistolIndexShow;
        SelectPistolGun(pistolIndexShow);
        showPistolGuns(pistolIndexShow);
    } else {
        showPistolGuns(0);
        SelectPistolGun(0);
        pistolIndexShow = 0;
    }
}

void Vantrel_WeaponMenuScript::ShowPreviousPistol() {
    if (MenuSelected == 1) {
        // The wrap the other way: from index 0 the previous gun is assaultCount - 1.
        if (AssaultIndexShow < 1) {
            showAssaultGuns(assaultCount - 1);
            SelectAssaultGun(assaultCount - 1);
            AssaultIndexShow = assaultCount - 1;
        } else {
            --AssaultIndexShow;
            SelectAssaultGun(AssaultIndexShow);
            showAssaultGuns(AssaultIndexShow);
        }
        return;
    }
    if (pistolIndexShow > 0) {
        --pistolIndexShow;
        SelectPistolGun(pistolIndexShow);
        showPistolGuns(pistolIndexShow);
    } else {
        showPistolGuns(pistolCount - 1);
        SelectPistolGun(pistolCount - 1);
        pistolIndexShow = pistolCount - 1;
    }
}

// Selecting only puts a gun on view; the carried gun in the store changes in SelectGun alone. The
// index is kept in PistolGunSelected, where BuyGun and SelectGun look for it.
void Vantrel_WeaponMenuScript::SelectPistolGun(int index) {
    MenuSelected = 0;
    PistolGunSelected = index;
    showOnly(PistolRifles, index);
    showOwnership(Store::getPistolUnlock(index) == 1, index == Store::getGunPistol(), PistolPrices, index);
    SelectredGunStats(index);
}

void Vantrel_WeaponMenuScript::SelectAssaultGun(int index) {
    MenuSelected = 1;
    assaultGunSelected = index;
    showOnly(AssaultRifles, index);
    showOwnership(Store::getAssaultUnlock(index) == 1, index == Store::getGunAssault(), AssaultPrices, index);
    SelectredGunStatsAssault(index);
}

// Changes the model and the selected index only; price, buttons and stats wait for
// SelectPistolGun.
void Vantrel_WeaponMenuScript::showPistolGuns(int index) {
    PistolGunSelected = index;
    showOnly(PistolRifles, index);
}

void Vantrel_WeaponMenuScript::showAssaultGuns(int index) {
    assaultGunSelected = index;
    showOnly(AssaultRifles, index);
}

void Vantrel_WeaponMenuScript::SelectGunInHolder() {
    if (MenuSelected == 1) {
        SelectAssaultGun(AssaultIndexShow);
    } else {
        SelectPistolGun(PistolGunSelected);
    }
}

void Vantrel_WeaponMenuScript::showOwnership(bool owned, bool carried, const std::vector<int>& prices, int index) {
    // The panel is found as the parent of the price label, so the label must stay its direct child
    // in the scene.
    const engine::Ref<engine::GameObject> pricePanel =
        WeaponPrice && WeaponPrice->gameObject().parent() != nullptr ? WeaponPrice->gameObject().parent() : nullptr;
    if (owned) {
        setShown(buyBtn, false);
        // An owned gun offers only the select button, and the carried one offers neither button.
        // An unowned gun shows its price and the buy button.
        setShown(selectBtn, !carried);
        setShown(pricePanel, false);
        return;
    }
    setShown(pricePanel, true);
    setShown(buyBtn, true);
    setShown(selectBtn, false);
    setText(WeaponPrice, std::to_string(priceOf(prices, index)));
}

void Vantrel_WeaponMenuScript::SelectredGunStats(int index) {
    showStats(Store::getUpdatesPistol(index, upgradeLevel(Store::GetPistolLevelUpdate(index))), pistolBest,
              PistolPrices, index);
}

void Vantrel_WeaponMenuScript::SelectredGunStatsAssault(int index) {
    showStats(Store::getUpdatesAssault(index, upgradeLevel(Store::GetAssaultLevelUpdate(index))), assaultBest,
              AssaultPrices, index);
}

// Each bar is scaled to the best value of its column: the strongest weapon at its top level
// fills it. Lower is better for all but power.
void Vantrel_WeaponMenuScript::showStats(const std::vector<std::string>& row, StatScale best,
                                         const std::vector<int>& prices, int index) {
    // The fixed positions below need a full row; a shorter one leaves the previous gun's stats on
    // display.
    if (row.size() < rowSize) {
        engine::Log::warning("weapon shop: no stat row for weapon " + std::to_string(index));
        return;
    }
    fill(PistolPower, parsed(row[powerAt]) / best.power);
    // The ratio is turned over because lower is better: with a best of 2, a gun at 4 fills half
    // the bar and one at 2 fills it.
    fill(PistolRecoilTimeText, best.recoil / parsed(row[recoilAt]));
    fill(PistolStabilityText, best.stability / parsed(row[stabilityAt]));
    fill(PistolReloadTimeText, best.reload / parsed(row[reloadAt]));
    setText(LevelNumberText, row[labelAt]);
    setText(GunNameText, row[nameAt]);
    setText(WeaponPrice, std::to_string(priceOf(prices, index)));
}

// Checks the price, records the unlock, takes the coins and redraws. A refused purchase returns
// before anything is stored. With 500 coins and a price of 500 the gun is bought and 0 coins
// remain.
void Vantrel_WeaponMenuScript::BuyGun() {
    const bool assault = riffle_check;
    if (!assault && MenuSelected != 0) {
        return;
    }
    const int index = assault ? assaultGunSelected : PistolGunSelected;
    const int price = priceOf(assault ? AssaultPrices : PistolPrices, index);
    const int coins = Store::getCash();
    // Exactly the price is enough.
    if (coins < price) {
        startRoutine(notEnoughCoins());
        return;
    }
    if (assault) {
        Store::setAssaultUnlock(index, 1);
    } else {
        Store::setPistolUnlock(index, 1);
    }
    Store::setCash(coins - price);
    showHeaderCash();
    if (assault) {
        // Selecting again rereads the unlock, so the buy button and price give way to the select
        // button; buying does not make the gun the carried one.
        SelectAssaultGun(index);
    } else {
        SelectPistolGun(index);
    }
}

void Vantrel_WeaponMenuScript::SelectGun() {
    if (MenuSelected == 1) {
        // Stored before the redraw, so showOwnership finds this gun carried and hides the select
        // button.
        Store::setGunAssault(assaultGunSelected);
        SelectAssaultGun(assaultGunSelected);
    } else {
        Store::setGunPistol(PistolGunSelected);
        SelectPistolGun(PistolGunSelected);
    }
}

// Hides up to five models of each class and both buttons but keeps the selected indices, so a
// later SelectGunInHolder can bring the current gun back.
void Vantrel_WeaponMenuScript::DeactivateAllGuns() {
    constexpr std::size_t firstModels = 5;
    hideFirst(PistolRifles, firstModels);
    hideFirst(AssaultRifles, firstModels);
    setShown(buyBtn, false);
    setShown(selectBtn, false);
}

void Vantrel_WeaponMenuScript::ResetSettings() { Store::resetPlayerPreff(); }

void Vantrel_WeaponMenuScript::SetCashOnVideoClomplete() {
    // The reward is stored first, because showHeaderCash reads the total from the store.
    Store::incrementCash(videoReward);
    showHeaderCash();
}

void Vantrel_WeaponMenuScript::showHeaderCash() { setText(HeaderCash, std::to_string(Store::getCash())); }

// Every refused purchase runs its own notice; the first to finish hides it for all of them.
engine::Routine Vantrel_WeaponMenuScript::notEnoughCoins() {
    const engine::Ref<engine::GameObject> notice = objectOf(NotificationText);
    setShown(notice, true);
    co_await engine::WaitSeconds{noticeSeconds};
    setShown(notice, false);
}

} // namespace vantrel
