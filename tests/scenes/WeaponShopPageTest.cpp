/*
 * Drives the weapon shop page through its buttons and checks both what it shows and what ends up
 * in the store. The fixture sets up a new player's values, builds the page and opens it, so a test
 * begins on the first pistol with the page already showing. Tests change coins or stored levels
 * after that and then press a button, which makes the page act on the new values. Purchases are
 * read back through the raw preference keys, so the stored form is checked along with the screen.
 */
#include "scenes/ShopPageFixture.h"

#include "scenes/builders/WeaponShopBuilder.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using ChapterStore = Vantrel_GameConstants;

class WeaponShopPage : public ShopPageFixture {
protected:
    // The first-run values have to be in the store before the page opens, as the opening test
    // expects the starter pistol and 300 coins.
    void SetUp() override {
        ShopPageFixture::SetUp();
        ChapterStore::InitializeFirstRun();
        buildScene([this](engine::GameObject& panel) { WeaponShopBuilder::build(panel, weaponShop, weaponModels); });
        open();
    }

    // The names of the weapon models on the turntable that are shown.
    std::vector<std::string> modelsShown() const {
        std::vector<std::string> out;
        // The pedestal shares the turntable with the weapons, so it is left out by name; renaming
        // it would make it count as a weapon.
        for (const auto& holder : find("Turntable").children()) {
            if (holder->activeSelf() && holder->name() != "Pedestal") {
                out.push_back(holder->name());
            }
        }
        return out;
    }
    // What the page shows of the weapon on display.
    void expectShowing(const std::string& name) {
        EXPECT_EQ(text("GunName"), name);
        // Comparing the whole list also catches a previous model that was left switched on.
        EXPECT_EQ(modelsShown(), std::vector<std::string>{name}) << "the model shown is the weapon named";
    }
};

TEST_F(WeaponShopPage, OpensOnTheCarriedStarterPistolWithItsLevelOneRow) {
    expectShowing("MP-5");
    EXPECT_EQ(text("Level"), "Level 1");
    // A bar is filled to the weapon's value over a full-scale value: a power of 20 out of 70 fills
    // about 0.29. Rifles are measured against 55 instead, as the upgrade test below shows.
    EXPECT_FLOAT_EQ(fill("PowerBar"), 20.0f / 70.0f);
    EXPECT_FLOAT_EQ(fill("RecoilBar"), 3.0f / 5.0f);
    EXPECT_FLOAT_EQ(fill("StabilityBar"), 32.0f / 50.0f);
    EXPECT_FLOAT_EQ(fill("ReloadBar"), 1.5f / 3.0f);
    EXPECT_FALSE(shown("Buy")) << "the carried weapon offers neither buy nor select";
    EXPECT_FALSE(shown("Select"));
    EXPECT_FALSE(shown("PricePanel"));
    EXPECT_FALSE(shown("Notice"));
    EXPECT_EQ(text("Coins"), "300");
}

TEST_F(WeaponShopPage, BuyingAtExactlyThePriceLeavesNoCoinsAndOffersSelectButDoesNotCarryIt) {
    // Index 1 is the weapon one press of next away from the starter pistol.
    const int price = weaponShop.pistolPrices[1];
    ChapterStore::setCash(price);
    press("Next");
    expectShowing("C7");
    EXPECT_TRUE(shown("PricePanel"));
    EXPECT_EQ(text("Price"), std::to_string(price));
    EXPECT_FALSE(shown("Select"));

    press("Buy");
    EXPECT_EQ(ChapterStore::getCash(), 0);
    EXPECT_EQ(raw().getInt(PrefKeys::indexed(PrefKeys::pistolPrefix, 1)), 1);
    EXPECT_EQ(text("Coins"), "0");
    EXPECT_FALSE(shown("Buy"));
    EXPECT_FALSE(shown("PricePanel"));
    EXPECT_TRUE(shown("Select"));
    EXPECT_EQ(ChapterStore::getGunPistol(), 0) << "buying does not carry it";

    press("Select");
    EXPECT_EQ(ChapterStore::getGunPistol(), 1);
    EXPECT_FALSE(shown("Select"));
    EXPECT_FALSE(shown("Buy"));
}

// One attempt to buy, described relative to the price so that the rows survive a change of prices.
struct Purchase {
    const char* what;
    bool assaultTab;
    int nexts;          // presses of next from the first weapon of the tab
    int coinsOverPrice; // coins = price + this
    bool bought;
};

void PrintTo(const Purchase& p, std::ostream* out) { *out << p.what; }

class WeaponPurchase : public WeaponShopPage, public ::testing::WithParamInterface<Purchase> {};

TEST_P(WeaponPurchase, NeedsAtLeastThePrice) {
    const Purchase& p = GetParam();
    if (p.assaultTab) {
        press("AssaultTab");
    }
    for (int i = 0; i < p.nexts; ++i) {
        press("Next");
    }
    // The number of presses is also the weapon's index, because a tab starts at weapon 0. It picks
    // the price here and the stored key below.
    const int price = (p.assaultTab ? weaponShop.assaultPrices : weaponShop.pistolPrices)[static_cast<std::size_t>(p.nexts)];
    // With -1 the player is one coin short: the purchase must be refused and the coins left as
    // they were.
    const int coins = price + p.coinsOverPrice;
    ChapterStore::setCash(coins);
    press("Buy");
    const std::string key = PrefKeys::indexed(p.assaultTab ? PrefKeys::assaultPrefix : PrefKeys::pistolPrefix, p.nexts);
    EXPECT_EQ(raw().getInt(key), p.bought ? 1 : 0);
    EXPECT_EQ(ChapterStore::getCash(), p.bought ? coins - price : coins);
    EXPECT_EQ(shown("Notice"), !p.bought);
    EXPECT_EQ(shown("Select"), p.bought);
    // The same index under the other prefix, which would be set if the page mixed up its tabs.
    const std::string otherFamily = PrefKeys::indexed(p.assaultTab ? PrefKeys::pistolPrefix : PrefKeys::assaultPrefix, p.nexts);
    EXPECT_EQ(raw().getInt(otherFamily), 0) << "only the weapon on display is bought";
}

INSTANTIATE_TEST_SUITE_P(Table, WeaponPurchase,
                         ::testing::Values(Purchase{"pistol at its price", false, 2, 0, true},
                                           Purchase{"pistol a coin short", false, 2, -1, false},
                                           Purchase{"rifle at its price", true, 4, 0, true},
                                           Purchase{"rifle a coin short", true, 4, -1, false},
                                           Purchase{"rifle with coins to spare", true, 6, 1000, true}));

TEST_F(WeaponShopPage, BrowsingWrapsAroundBothTabsAndOffersSevenRifles) {
    press("Previous");
    expectShowing("MPK-1");
    press("Next");
    expectShowing("MP-5");

    press("AssaultTab");
    expectShowing("QBK-03");
    // Starts with the second rifle because QBK-03 is already on display. The seventh press comes
    // back to it, which proves that the ring holds seven.
    const std::vector<std::string> rifles{"RK2", "RK-TP-89", "SR-88", "STG45", "XMP-56", "VEPRA", "QBK-03"};
    for (const std::string& rifle : rifles) {
        press("Next");
        expectShowing(rifle);
    }
    press("Previous");
    expectShowing("VEPRA");
    press("Next");
    expectShowing("QBK-03");
}

TEST_F(WeaponShopPage, TheNoticeOfThreeQuickRefusalsGoesOneSecondAfterTheFirst) {
    press("AssaultTab");
    press("Next");
    ChapterStore::setCash(0);
    press("Buy");
    press("Buy");
    press("Buy");
    // Each press takes two frames; the first refusal was four frames ago.
    EXPECT_TRUE(shown("Notice"));
    EXPECT_EQ(text("Notice"), weaponShop.texts.notice);
    // Four frames have passed since the first refusal, so this brings the time to two frames short
    // of a second.
    run(1.0f - 6 * frame);
    EXPECT_TRUE(shown("Notice")) << "not yet a second after the first press";
    // Now one frame past a second since the first refusal. The second and third came two and four
    // frames after it, so their own seconds are not over yet.
    runFrames(3);
    EXPECT_FALSE(shown("Notice")) << "a second after the first press, while the later ones still wait";
    // Long enough for the later two to run out as well, which must not bring the notice back.
    run(0.5f);
    EXPECT_FALSE(shown("Notice"));
    EXPECT_EQ(raw().getInt(PrefKeys::indexed(PrefKeys::assaultPrefix, 1)), 0);
}

TEST_F(WeaponShopPage, ANoticeLeftRunningIsGoneWhenTheShopOpensAgain) {
    press("Next");
    ChapterStore::setCash(0);
    press("Buy");
    close();
    open();
    // Well short of the second a notice lasts, so it has to be the reopening that removed it.
    run(0.2f);
    EXPECT_FALSE(shown("Notice"));
}

TEST_F(WeaponShopPage, ReopeningAfterTheRifleTabShowsPistolZeroAndBuysPistols) {
    press("AssaultTab");
    press("Next");
    close();
    EXPECT_TRUE(modelsShown().empty()) << "leaving hides every model";
    open();
    expectShowing("MP-5");

    // The rifle tab was left at index 1 and the pistol bought here is index 1 too, so a tab
    // remembered from before would set the assault key instead.
    ChapterStore::setCash(weaponShop.pistolPrices[1]);
    press("Next");
    press("Buy");
    EXPECT_EQ(raw().getInt(PrefKeys::indexed(PrefKeys::pistolPrefix, 1)), 1);
    EXPECT_EQ(raw().getInt(PrefKeys::indexed(PrefKeys::assaultPrefix, 1)), 0);
}

// A stored upgrade level and the row it should show. Stored levels count from 0 and labels from 1,
// so a stored 3 reads "Level 4".
struct Upgrade {
    const char* what;
    int stored;
    const char* label;
    float power;  // of rifle 2, RK-TP-89
};

void PrintTo(const Upgrade& u, std::ostream* out) { *out << u.what; }

class WeaponUpgradeShown : public WeaponShopPage, public ::testing::WithParamInterface<Upgrade> {};

TEST_P(WeaponUpgradeShown, PicksTheRowOfTheStoredLevel) {
    const Upgrade& u = GetParam();
    // Stored before the tab is opened, so that the page finds this level when it comes to rifle 2,
    // two presses on.
    ChapterStore::SetAssaultLevelUpdate(2, u.stored);
    press("AssaultTab");
    press("Next");
    press("Next");
    expectShowing("RK-TP-89");
    EXPECT_EQ(text("Level"), u.label);
    EXPECT_FLOAT_EQ(fill("PowerBar"), u.power / 55.0f);
}

// Levels outside 0 to 3 are held to the nearest end: 9 shows the power of level 3, 47 out of 55,
// and -2 that of level 0, 25 out of 55.
INSTANTIATE_TEST_SUITE_P(Table, WeaponUpgradeShown,
                         ::testing::Values(Upgrade{"never upgraded", 0, "Level 1", 25},
                                           Upgrade{"top level", 3, "Level 4", 47},
                                           // A damaged stored level shows the nearest row, not nothing.
                                           Upgrade{"beyond the table", 9, "Level 4", 47},
                                           Upgrade{"below the table", -2, "Level 1", 25}));

} // namespace
} // namespace vantrel::testing
