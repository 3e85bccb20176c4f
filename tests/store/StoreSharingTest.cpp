/*
 * Checks which saved values the chapter store and the sniper store have in common by writing
 * through one class and reading through the other. Coins and assault rifles share keys, while
 * pistols and the lookup result lists stay separate.
 */
#include "store/GameConstants.h"

#include "platform/core/LogCapture.h"
#include "store/StoreFixture.h"
#include "store/Vantrel_GameConstants.h"

namespace vantrel {
namespace {

using G = Vantrel_GameConstants;
using S = GameConstants;
using StoreSharingTest = testing::StoreTest;

TEST_F(StoreSharingTest, CoinsAreOneBalanceForBothModes) {
    G::setCash(1000);
    EXPECT_EQ(S::getCash(), 1000);
    S::incrementCash(200);
    // 1000 + 200 - 150 = 1050, reached only if each step reads the balance the other class wrote.
    G::DecrementCash(150);
    EXPECT_EQ(S::getCash(), 1050);
    EXPECT_EQ(G::getCash(), 1050);
}

TEST_F(StoreSharingTest, AnAssaultRifleBoughtOrUpgradedInOneModeIsSoInTheOther) {
    G::setAssaultUnlock(3, 1);
    EXPECT_EQ(S::getAssaultUnlock(3), 1);
    S::SetAssaultLevel(3, 2);
    EXPECT_EQ(G::GetAssaultLevelUpdate(3), 2);
    S::setGunAssault(3);
    EXPECT_EQ(G::getGunAssault(), 3);
    G::setAssaultLevel(0);
    S::incrementAssaultLevel();
    EXPECT_EQ(S::getAssaultLevel(), 1);
}

TEST_F(StoreSharingTest, TheSniperResetTakesAssaultRiflesButNoPistols) {
    G::setPistolUnlock(2, 1);
    G::SetPistolLevelUpdate(2, 3);
    G::setAssaultUnlock(2, 1);
    // Catches the line the reset logs; being a named object, it lasts until the test ends.
    const engine::LogCapture quiet;
    S::resetPlayerPreff();
    EXPECT_EQ(G::getPistolUnlock(2), 1);
    EXPECT_EQ(G::GetPistolLevelUpdate(2), 3);
    EXPECT_EQ(G::getAssaultUnlock(2), 0);
}

TEST_F(StoreSharingTest, EachStoreHasItsOwnResultList) {
    std::vector<std::string>& sniperList = S::getUpdatesSniper(0, 0);
    // Runs while sniperList is still held; a shared list would now hold pistol stats.
    G::getUpdatesPistol(0, 3);
    EXPECT_NE(&sniperList, &G::perks());
    ASSERT_EQ(sniperList.size(), 8U);
    EXPECT_EQ(sniperList[3], "45") << "a chapters lookup must not refill the sniper list";
}

} // namespace
} // namespace vantrel
