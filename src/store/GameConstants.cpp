/*
 * Gives the sniper mode named access to its saved values and its weapon shop. Plain values such as
 * coins, levels and selections go straight to one preference key each through PrefOps. Ownership
 * and upgrade levels go through the two rifle families of WeaponShop, which take a rifle index.
 * The stat lookups fetch a row from SniperModeWeaponTable and have the single shop object put it
 * into its perks list.
 */
#include "store/GameConstants.h"

#include "store/PrefKeys.h"
#include "store/PrefOps.h"
#include "store/SniperModeWeaponTable.h"
#include "store/WeaponShop.h"

namespace vantrel {

namespace K = PrefKeys;
using PrefOps::read;
using PrefOps::write;

namespace {

using Shop = WeaponShop;

// The sniper mode's shop: sniper rifles, then the assault rifles the chapters mode shares.
WeaponShop& shop() {
    // Built on the first call and kept until the program ends, so every lookup and the reset work
    // on the same perks list.
    static WeaponShop sniperMode{Shop::sniperRifles, Shop::assaultRifles};
    return sniperMode;
}

} // namespace

int GameConstants::getCash() { return read(K::cash); }
void GameConstants::setCash(int cash) { write(K::cash, cash); }
void GameConstants::incrementCash(int cash) { PrefOps::add(K::cash, cash); }
void GameConstants::DecrementCash(int cash) { PrefOps::subtract(K::cash, cash); }

int GameConstants::getSound() { return read(K::sound); }
void GameConstants::setSound(int i) { write(K::sound, i); }
int GameConstants::getMusic() { return read(K::music); }
void GameConstants::setMusic(int i) { write(K::music, i); }

// Progress of the whole sub-mode under one key; the versions further down that take an index are
// about a single rifle.
int GameConstants::getSniperLevel() { return read(K::sniperLevel); }
void GameConstants::setSniperLevel(int i) { write(K::sniperLevel, i); }
void GameConstants::incrementSniperLevel() { PrefOps::add(K::sniperLevel, 1); }
int GameConstants::getAssaultLevel() { return read(K::assaultLevel); }
void GameConstants::setAssaultLevel(int i) { write(K::assaultLevel, i); }
void GameConstants::incrementAssaultLevel() { PrefOps::add(K::assaultLevel, 1); }

// Reads the saved mode, which is separate from the static modeSelected: writing one does not
// change the other.
int GameConstants::getModeSelected() { return read(K::modeSelected); }
void GameConstants::setModeSelected(int i) { write(K::modeSelected, i); }
int GameConstants::getSniperLevelSelected() { return read(K::sniperLevelSelected); }
void GameConstants::setSniperLevelSelected(int i) { write(K::sniperLevelSelected, i); }
int GameConstants::getAssaultLevelSelected() { return read(K::assaultLevelSelected); }
void GameConstants::setAssaultLevelSelected(int i) { write(K::assaultLevelSelected, i); }

// The rifle currently chosen, stored as an index; owning it is recorded separately, and nothing
// here checks that the two agree.
int GameConstants::getGunSniper() { return read(K::sniperGun); }
void GameConstants::setGunSniper(int i) { write(K::sniperGun, i); }
int GameConstants::getGunAssault() { return read(K::assaultGun); }
void GameConstants::setGunAssault(int i) { write(K::assaultGun, i); }

int GameConstants::getSniperUnlock(int i) { return Shop::sniperRifles.owned(i); }
void GameConstants::setSniperUnlock(int i, int j) { Shop::sniperRifles.setOwned(i, j); }
int GameConstants::getAssaultUnlock(int i) { return Shop::assaultRifles.owned(i); }
void GameConstants::setAssaultUnlock(int i, int j) { Shop::assaultRifles.setOwned(i, j); }

int GameConstants::GetSniperLevelUpdate(int i) { return Shop::sniperRifles.upgradeLevel(i); }
void GameConstants::SetSniperLevelUpdate(int i, int j) { Shop::sniperRifles.setUpgradeLevel(i, j); }
// Differs from the progress getter only in its capital G. GetSniperLevel(2) is rifle 2's upgrade
// level, and leaving out the index does not compile.
int GameConstants::GetSniperLevel(int i) { return GetSniperLevelUpdate(i); }
void GameConstants::SetSniperLevel(int i, int j) { SetSniperLevelUpdate(i, j); }

int GameConstants::GetAssaultLevelUpdate(int i) { return Shop::assaultRifles.upgradeLevel(i); }
void GameConstants::SetAssaultLevelUpdate(int i, int j) { Shop::assaultRifles.setUpgradeLevel(i, j); }
int GameConstants::GetAssaultLevel(int i) { return GetAssaultLevelUpdate(i); }
void GameConstants::SetAssaultLevel(int i, int j) { SetAssaultLevelUpdate(i, j); }

std::vector<std::string>& GameConstants::perks() { return shop().perks(); }

// A reference to the shop's own list, so changes made through it show in later reads until the
// next lookup refills it.
std::vector<std::string>& GameConstants::getUpdatesSniper(int a, int b) {
    const auto stats = SniperModeWeaponTable::sniper(a, b);
    // An invalid rifle or level still goes through the shop, which empties the list so that the
    // previous rifle's stats do not linger. A caller that wants to compare two rows must copy the
    // first before asking for the second.
    return stats ? shop().showRow(*stats, b) : shop().showNoRow();
}

std::vector<std::string>& GameConstants::getUpdatesAssault(int a, int b) {
    const auto stats = SniperModeWeaponTable::assault(a, b);
    return stats ? shop().showRow(*stats, b) : shop().showNoRow();
}

// Acts through the shop object, so it covers both rifle families, including the assault rifles
// shared with the chapters mode.
void GameConstants::resetPlayerPreff() { shop().reset(); }

} // namespace vantrel
