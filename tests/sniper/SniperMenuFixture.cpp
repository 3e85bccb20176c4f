/*
 * Prepares the sniper menu for a test by resetting the static selections before and after it, and
 * turns menu actions into taps on fixed scene paths; openMenu() has to come before the tapping
 * helpers.
 */
#include "sniper/SniperMenuFixture.h"

#include "missions/AlertDialogController.h"
#include "sniper/UpgradeMenuController.h"
#include "store/GameConstants.h"
#include "store/PrefKeys.h"

namespace vantrel::testing {

namespace {

void resetMenuState() {
    GameConstants::levelSelected = 0;
    GameConstants::modeSelected = 0;
    GameConstants::menuSelected.clear();
    UpgradeMenuController::GunTypeSelected = 0;
    AlertDialogController::MessageText.clear();
}

} // namespace

void SniperMenuFixture::SetUp() {
    FrontEndFixture::SetUp();
    resetMenuState();
}

void SniperMenuFixture::TearDown() {
    FrontEndFixture::TearDown();
    resetMenuState();
}

void SniperMenuFixture::openMenu(int coins) {
    // Without this mark, loading the menu would hand out the starter kit and go straight on to
    // gameplay.
    raw().setInt(PrefKeys::firstTime, 1);
    GameConstants::setCash(coins);
    load(sniperMenu);
}

void SniperMenuFixture::openWeapons() { tap("Canvas/MainPanel/Weapons"); }

void SniperMenuFixture::browse(int family, int rifle) {
    tap(std::string(weapons) + (family == 0 ? "/SniperList/Rifle" : "/AssaultList/Rifle") + std::to_string(rifle));
}

void SniperMenuFixture::openUpgrades() { tap("Canvas/MainPanel/Upgrades"); }

} // namespace vantrel::testing
