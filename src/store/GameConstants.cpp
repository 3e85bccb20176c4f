#include "store/GameConstants.h"

#include "platform/core/Log.h"
#include "store/PrefKeys.h"
#include "store/PrefOps.h"
#include "store/SniperModeWeaponTable.h"
#include "store/WeaponLevels.h"

#include <optional>

namespace vantrel {

namespace K = PrefKeys;
using PrefOps::read;
using PrefOps::write;

namespace {

std::vector<std::string>& fill(std::vector<std::string>& list,
                               const std::optional<SniperModeWeaponTable::Stats>& stats,
                               int level) {
    list.clear();
    if (stats) {
        list.assign(stats->begin(), stats->end());
        list.push_back(WeaponLevels::label(level));
    }
    return list;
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

int GameConstants::getSniperLevel() { return read(K::sniperLevel); }
void GameConstants::setSniperLevel(int i) { write(K::sniperLevel, i); }
void GameConstants::incrementSniperLevel() { PrefOps::add(K::sniperLevel, 1); }
int GameConstants::getAssaultLevel() { return read(K::assaultLevel); }
void GameConstants::setAssaultLevel(int i) { write(K::assaultLevel, i); }
void GameConstants::incrementAssaultLevel() { PrefOps::add(K::assaultLevel, 1); }

int GameConstants::getModeSelected() { return read(K::modeSelected); }
void GameConstants::setModeSelected(int i) { write(K::modeSelected, i); }
int GameConstants::getSniperLevelSelected() { return read(K::sniperLevelSelected); }
void GameConstants::setSniperLevelSelected(int i) { write(K::sniperLevelSelected, i); }
int GameConstants::getAssaultLevelSelected() { return read(K::assaultLevelSelected); }
void GameConstants::setAssaultLevelSelected(int i) { write(K::assaultLevelSelected, i); }

int GameConstants::getGunSniper() { return read(K::sniperGun); }
void GameConstants::setGunSniper(int i) { write(K::sniperGun, i); }
int GameConstants::getGunAssault() { return read(K::assaultGun); }
void GameConstants::setGunAssault(int i) { write(K::assaultGun, i); }

int GameConstants::getSniperUnlock(int i) { return read(K::indexed(K::sniperPrefix, i)); }
void GameConstants::setSniperUnlock(int i, int j) { write(K::indexed(K::sniperPrefix, i), j); }
int GameConstants::getAssaultUnlock(int i) { return read(K::indexed(K::assaultPrefix, i)); }
void GameConstants::setAssaultUnlock(int i, int j) { write(K::indexed(K::assaultPrefix, i), j); }

int GameConstants::GetSniperLevelUpdate(int i) {
    return read(K::indexed(K::sniperLevelUpdatePrefix, i));
}
void GameConstants::SetSniperLevelUpdate(int i, int j) {
    write(K::indexed(K::sniperLevelUpdatePrefix, i), j);
}
int GameConstants::GetSniperLevel(int i) { return GetSniperLevelUpdate(i); }
void GameConstants::SetSniperLevel(int i, int j) { SetSniperLevelUpdate(i, j); }

int GameConstants::GetAssaultLevelUpdate(int i) {
    return read(K::indexed(K::assaultLevelUpdatePrefix, i));
}
void GameConstants::SetAssaultLevelUpdate(int i, int j) {
    write(K::indexed(K::assaultLevelUpdatePrefix, i), j);
}
int GameConstants::GetAssaultLevel(int i) { return GetAssaultLevelUpdate(i); }
void GameConstants::SetAssaultLevel(int i, int j) { SetAssaultLevelUpdate(i, j); }

std::vector<std::string>& GameConstants::perks() {
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string>& GameConstants::getUpdatesSniper(int a, int b) {
    return fill(perks(), SniperModeWeaponTable::sniper(a, b), b);
}

std::vector<std::string>& GameConstants::getUpdatesAssault(int a, int b) {
    return fill(perks(), SniperModeWeaponTable::assault(a, b), b);
}

void GameConstants::resetPlayerPreff() {
    setCash(5000);
    PrefOps::zeroFamily(K::sniperLevelUpdatePrefix, 0, 4);
    PrefOps::zeroFamily(K::sniperPrefix, 1, 4); // the starter rifles stay owned
    PrefOps::zeroFamily(K::assaultLevelUpdatePrefix, 0, 4);
    PrefOps::zeroFamily(K::assaultPrefix, 1, 4);
    engine::Log::error("reset player prefab");
}

} // namespace vantrel
