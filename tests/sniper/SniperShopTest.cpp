/*
 * Drives the rifle shop and the upgrade panel through their on-screen controls and checks both
 * sides of each tap: what the pages show and what GameConstants holds afterwards. Unlocks and
 * levels that a test needs are stored before openMenu, whose argument is the cash on hand. The
 * test then opens a page, browses by family and index (0 for snipers, 1 for assault rifles) and
 * taps. Both pages read the same stored level but label it differently: the shop shows the level
 * reached, the upgrade panel the next one for sale.
 */
#include "frontend/PanelStack.h"
#include "ads/MediationSettings.h"
#include "missions/AlertDialogController.h"
#include "platform/kits/adservices/VideoAdService.h"
#include "sniper/MainMenu.h"
#include "sniper/SniperMenuFixture.h"
#include "sniper/UpgradeMenuController.h"
#include "sniper/WeaponsMenuController.h"
#include "store/GameConstants.h"

#include <gtest/gtest.h>

#include <array>

namespace vantrel::testing {
namespace {

using SniperStore = GameConstants;

// Expected in two places: on the shop's dialog, and in AlertDialogController::MessageText after a
// refused upgrade, where no dialog opens.
constexpr const char* notEnough = "Not Enough Coins! Please watch Reward Video.";

class SniperShop : public SniperMenuFixture {
protected:
    // Both helpers turn a path relative to a page into a full one, so w("Buy") and u("Level")
    // cannot be mixed up between the pages.
    std::string w(std::string_view rest) { return std::string(weapons) + "/" + std::string(rest); }
    std::string u(std::string_view rest) { return std::string(upgrades) + "/" + std::string(rest); }
    // Buy, use and upgrade shown, in that order.
    std::array<bool, 3> actions() { return {shown(w("Buy")), shown(w("Use")), shown(w("Upgrade"))}; }
    // The rifle models a page shows, by name.
    std::vector<std::string> modelsShown(std::string_view page) {
        std::vector<std::string> out;
        engine::GameObject& turntable = at(std::string(page) + "/Preview/Stage/Turntable");
        // Both families are searched, so a model left on in the other group adds a second name and
        // breaks a comparison with a one-name list.
        for (const char* group : {"Snipers", "AssaultRifles"}) {
            for (const auto& model : turntable.findChild(group)->children()) {
                if (model->activeInHierarchy()) {
                    out.push_back(model->name());
                }
            }
        }
        return out;
    }
    // For calling the controller directly where a test has no suitable button to tap.
    WeaponsMenuController& shop() { return *at("Canvas/WeaponsMenu").getComponent<WeaponsMenuController>(); }
};

// The lower bound of a purchase: cash equal to the price is enough, 1000 - 1000 = 0. Upgrades
// differ and need at least one coin more than their cost.
TEST_F(SniperShop, ExactlyThePriceBuysTheRifleWhichIsThenOfferedForUse) {
    openMenu(1000);
    openWeapons();
    browse(0, 1);
    EXPECT_EQ(actions(), (std::array{true, false, false}));
    EXPECT_EQ(text(w("PricePanel/Price")), "1000");
    EXPECT_EQ(modelsShown(weapons), std::vector<std::string>{"VIPER-9"});
    EXPECT_EQ(text(w("GunName")), "VIPER-9");
    tap(w("Buy"));
    EXPECT_EQ(SniperStore::getCash(), 0);
    EXPECT_EQ(SniperStore::getSniperUnlock(1), 1);
    EXPECT_EQ(text("Canvas/WeaponsMenu/WeaponsPage/Header/Coins"), "0");
    EXPECT_EQ(actions(), (std::array{false, true, false}));
    EXPECT_FALSE(shown(w("PricePanel"))) << "an owned rifle has no price";
    EXPECT_EQ(SniperStore::getGunSniper(), 0) << "buying does not put the rifle in use";
}

// Cash of 999 against a price of 1000 raises the alert. The test then leaves it in three ways: the
// Ok button, the back stack, and closing the whole shop.
TEST_F(SniperShop, OneCoinShortOpensTheAlertOverAHiddenShopAndOkBringsItBack) {
    openMenu(999);
    openWeapons();
    browse(0, 1);
    tap(w("Buy"));
    EXPECT_EQ(SniperStore::getCash(), 999);
    EXPECT_EQ(SniperStore::getSniperUnlock(1), 0);
    EXPECT_FALSE(shown(weapons));
    // An assertion rather than an expectation, because the steps below tap inside this dialog.
    ASSERT_TRUE(shown("Canvas/WeaponsMenu/WeaponsPage/AlertDialog"));
    EXPECT_EQ(text("Canvas/WeaponsMenu/WeaponsPage/AlertDialog/Dialog/Message"), notEnough);
    tap("Canvas/WeaponsMenu/WeaponsPage/AlertDialog/Dialog/Ok");
    EXPECT_FALSE(shown("Canvas/WeaponsMenu/WeaponsPage/AlertDialog"));
    EXPECT_TRUE(shown(weapons));

    tap(w("Buy"));
    // Each back() undoes one layer: the first removes the dialog and shows the shop again, the
    // second leaves the shop for the main panel.
    PanelStack::find(engine.scenes().active())->back();
    EXPECT_FALSE(shown("Canvas/WeaponsMenu/WeaponsPage/AlertDialog")) << "Esc closes the dialog first";
    EXPECT_TRUE(shown(weapons));
    PanelStack::find(engine.scenes().active())->back();
    EXPECT_TRUE(shown("Canvas/MainPanel")) << "then the panel";

    openWeapons();
    tap(w("Buy"));
    // Leaves through the menu's own handler while the alert is still up, so neither Ok nor the
    // back stack has had a chance to close it.
    at("MainMenu").getComponent<vantrel::MainMenu>()->BackWeaponsMenu();
    openWeapons();
    EXPECT_FALSE(shown("Canvas/WeaponsMenu/WeaponsPage/AlertDialog")) << "a new visit starts without the old alert";
    EXPECT_TRUE(shown(weapons));
}

TEST_F(SniperShop, TheWatchVideoButtonAsksTheMenuForARewardedVideo) {
    openMenu(0);
    openWeapons();
    browse(0, 2);
    tap(w("Buy"));
    auto& menu = *at("MainMenu").getComponent<vantrel::MainMenu>();
    int asked = 0;
    // Connected only after Buy has been tapped, so the count covers the WatchVideo tap alone.
    menu.RewardVideoRequested.connect(menu, [&asked] { ++asked; });
    tap("Canvas/WeaponsMenu/WeaponsPage/AlertDialog/Dialog/WatchVideo");
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(shown(weapons));
}

TEST_F(SniperShop, AVideoWatchedToItsEndFromTheAlertPaysTheMenusTwoHundred) {
    MediationSettings::startMediation(engine, true);
    openMenu(0);
    openWeapons();
    browse(0, 2);
    tap(w("Buy"));
    tap("Canvas/WeaponsMenu/WeaponsPage/AlertDialog/Dialog/WatchVideo");
    auto& video = engine::ads::VideoAdService::instance();
    // Load delay plus video length is the moment the video ends; the extra 0.1 s carries the run
    // past it. Both values come from the service's settings, so the test follows them if they
    // change.
    run(video.settings().loadDelaySeconds + video.settings().videoSeconds + 0.1f);
    // The menu was opened with no cash, so the whole 200 is the reward.
    EXPECT_EQ(SniperStore::getCash(), 200);
}

// One button shows at a time: Buy for a rifle not owned, Use for one owned but idle, Upgrade for
// the one in use.
TEST_F(SniperShop, TheRifleInUseOffersTheUpgradeAndAnOwnedOneTheUseButton) {
    SniperStore::setSniperUnlock(1, 1);
    openMenu(300);
    openWeapons();
    EXPECT_EQ(actions(), (std::array{false, false, true})) << "rifle 0, in use";
    browse(0, 1);
    EXPECT_EQ(actions(), (std::array{false, true, false})) << "owned, not in use";
    tap(w("Use"));
    EXPECT_EQ(SniperStore::getGunSniper(), 1);
    EXPECT_EQ(actions(), (std::array{false, false, true}));
    // Rifle 0 falls back to Use and not to Buy: it counts as owned although the test never
    // unlocked it.
    browse(0, 0);
    EXPECT_EQ(actions(), (std::array{false, true, false}));
}

// Each family remembers its own browsed index, and tapping a tab stores the index of the family
// being entered as the rifle in use. Ownership is not checked on this path, unlike with the Use
// button.
TEST_F(SniperShop, ATabPutsTheBrowsedRifleOfItsFamilyInUseOwnedOrNot) {
    openMenu(300);
    openWeapons();
    browse(0, 3);
    tap(w("AssaultTab"));
    EXPECT_EQ(SniperStore::getGunAssault(), 0) << "assault rifle 0 is the one browsed in that family";
    EXPECT_FALSE(shown(w("MaxZoomRow"))) << "assault rifles have no zoom";
    browse(1, 4);
    EXPECT_EQ(modelsShown(weapons), std::vector<std::string>{"STG45"});
    // Rifle 3 was browsed before the switch to the assault side, so returning to the snipers
    // stores 3.
    tap(w("SniperTab"));
    EXPECT_EQ(SniperStore::getGunSniper(), 3) << "not owned, still in use";
    EXPECT_TRUE(shown(w("MaxZoomRow")));
    EXPECT_EQ(modelsShown(weapons), std::vector<std::string>{"WRAITH-50"});
    // Likewise the assault index 4 browsed above is stored only now, on re-entering that family.
    tap(w("AssaultTab"));
    EXPECT_EQ(SniperStore::getGunAssault(), 4);
}

TEST_F(SniperShop, TheWeaponsPanelShowsTheCurrentLevelAndItsCost) {
    // Stored levels count from 0 and labels from 1, so a stored 1 reads "Level 2".
    SniperStore::SetSniperLevelUpdate(0, 1);
    openMenu(300);
    openWeapons();
    EXPECT_EQ(text(w("Level")), "Level 2");
    EXPECT_EQ(text(w("Cost")), "1150");
    EXPECT_EQ(text(w("Power")), "30");
    EXPECT_EQ(text(w("MaxZoomRow/MaxZoom")), "40");
    EXPECT_EQ(text(w("Capacity")), "2");
}

// The check is strict: 1150 coins do not buy an upgrade costing 1150, while the next test succeeds
// with 1151.
TEST_F(SniperShop, UpgradingNeedsMoreThanTheCost) {
    openMenu(1150);
    openUpgrades();
    EXPECT_EQ(text(u("Level")), "Level 2") << "the next level";
    EXPECT_EQ(text(u("Cost")), "1150");
    tap(u("UpdateButton"));
    EXPECT_EQ(SniperStore::GetSniperLevelUpdate(0), 0);
    EXPECT_EQ(SniperStore::getCash(), 1150);
    EXPECT_EQ(AlertDialogController::MessageText, notEnough);
    EXPECT_FALSE(shown("Canvas/WeaponsMenu/WeaponsPage/AlertDialog")) << "the upgrade panel opens no dialog";
}

TEST_F(SniperShop, AfterOneUpgradeTheUpgradePanelSellsLevel3For1250AndTheWeaponsPanelShowsLevel2) {
    openMenu(1151);
    openUpgrades();
    tap(u("UpdateButton"));
    EXPECT_EQ(SniperStore::GetSniperLevelUpdate(0), 1);
    EXPECT_EQ(SniperStore::getCash(), 1);
    EXPECT_EQ(text(u("Header/Coins")), "1");
    EXPECT_EQ(text(u("Level")), "Level 3");
    EXPECT_EQ(text(u("Cost")), "1250");
    // After the purchase the stored level is 1. Label and cost come from the level after it
    // ("Level 3", 1250), but the power is still that of stored level 1.
    EXPECT_EQ(text(u("Power")), "30") << "the stats of the level reached";
    tap(u("Header/BackButton"));
    openWeapons();
    // The shop reads the same stored 1 without looking ahead, so it shows the cost that has just
    // been paid.
    EXPECT_EQ(text(w("Level")), "Level 2");
    EXPECT_EQ(text(w("Cost")), "1150");
}

TEST_F(SniperShop, AtTheLastLevelThereIsNoUpgradeButton) {
    SniperStore::SetSniperLevelUpdate(0, 3);
    openMenu(100000);
    openUpgrades();
    EXPECT_FALSE(shown(u("UpdateButton")));
    EXPECT_EQ(text(u("Power")), "50");
    EXPECT_EQ(text(u("MaxZoomRow/MaxZoom")), "30");
    // The button is hidden, so the purchase handler is called directly: it must refuse by itself.
    // With 100000 coins on hand, lack of cash cannot be the reason.
    at("Canvas/UpgradesMenu").getComponent<UpgradeMenuController>()->setUpdateOfSniperPurchased();
    EXPECT_EQ(SniperStore::GetSniperLevelUpdate(0), 3) << "nothing past level 3 is sold";
    EXPECT_EQ(SniperStore::getCash(), 100000);
}

TEST_F(SniperShop, TheUpgradePanelFromTheAssaultSideShowsTheAssaultRifleInUse) {
    SniperStore::setAssaultUnlock(2, 1);
    openMenu(5000);
    openWeapons();
    tap(w("AssaultTab"));
    browse(1, 2);
    tap(w("Use"));
    // Browsing on to rifle 4 makes the browsed rifle differ from the one in use, 2, so the panel's
    // choice between them can be seen.
    browse(1, 4);
    // Called directly because the shop offers its Upgrade button only while the rifle in use is
    // the one browsed.
    shop().UpgradeGun();
    ASSERT_TRUE(shown(upgrades));
    EXPECT_FALSE(shown("Canvas/WeaponsMenu"));
    EXPECT_EQ(modelsShown(upgrades), std::vector<std::string>{"RK-TP-89"}) << "the rifle in use, not the browsed one";
    EXPECT_EQ(text(u("GunName")), "RK-TP-89");
    EXPECT_FALSE(shown(u("MaxZoomRow")));
    EXPECT_EQ(text(u("Power")), "25");
    EXPECT_EQ(text(u("Cost")), "1350");
    tap(u("UpdateButton"));
    EXPECT_EQ(SniperStore::GetAssaultLevelUpdate(2), 1);
    // The sniper level must stay put, which shows that the purchase was booked to the assault
    // family.
    EXPECT_EQ(SniperStore::GetSniperLevelUpdate(0), 0);
    EXPECT_EQ(SniperStore::getCash(), 5000 - 1350);
}

TEST_F(SniperShop, AnAssaultRifleOnlyTheChaptersSellIsShownAsNoneWithNothingToBuy) {
    SniperStore::setGunAssault(6);
    // Selects the assault side by hand, since this test reaches the upgrade panel without passing
    // the shop's tabs.
    UpgradeMenuController::GunTypeSelected = 1;
    openMenu(5000);
    openUpgrades();
    EXPECT_TRUE(modelsShown(upgrades).empty());
    EXPECT_EQ(text(u("Power")), "");
    EXPECT_FALSE(shown(u("UpdateButton")));
}

} // namespace
} // namespace vantrel::testing
