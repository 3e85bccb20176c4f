/*
 * Reads and writes the chapters mode's saved progress by pairing accessors with preference keys
 * and leaving the work to PrefOps. Weapon flags and upgrade levels go through WeaponShop's Family
 * constants, which form a key from a prefix and an index. The stat lookups fetch a row from
 * ChapterWeaponTable and place it in the list of one shared shop, the same list perks() returns.
 * InitializeFirstRun builds the starting state from these same setters.
 */
#include "store/Vantrel_GameConstants.h"

#include "platform/prefs/SettingsStore.h"
#include "store/ChapterWeaponTable.h"
#include "store/PrefKeys.h"
#include "store/PrefOps.h"
#include "store/WeaponShop.h"

namespace vantrel {

namespace K = PrefKeys;
using PrefOps::read;
using PrefOps::write;

namespace {

using Shop = WeaponShop;

// The chapters mode's shop: pistols, then the assault rifles the sniper mode shares.
WeaponShop& chaptersShop() {
    // Built on the first call and kept until the program ends, so references to its list stay
    // valid. There must be just one: a second shop would have its own list, and perks() would not
    // show what the last lookup found.
    static WeaponShop chapters{Shop::pistols, Shop::assaultRifles};
    return chapters;
}

} // namespace

int Vantrel_GameConstants::getCash() { return read(K::cash); }
void Vantrel_GameConstants::setCash(int cash) { write(K::cash, cash); }
void Vantrel_GameConstants::incrementCash(int amount) { PrefOps::add(K::cash, amount); }
void Vantrel_GameConstants::DecrementCash(int amount) {
    // Does not stop at zero: taking 250 from a balance of 100 stores -150.
    PrefOps::subtract(K::cash, amount);
}

int Vantrel_GameConstants::getGamePlayerLevel() { return read(K::gamePlayerLevel); }
// Pass the gain, not the new total: with 120 stored, an amount of 50 leaves 170.
void Vantrel_GameConstants::setGamePlayerLevel(int amount) {
    PrefOps::add(K::gamePlayerLevel, amount);
}

int Vantrel_GameConstants::getChapterSelected() { return read(K::chapterSelected); }
void Vantrel_GameConstants::setChapterSelected(int chapter) { write(K::chapterSelected, chapter); }

// These level setters overwrite without comparing. Storing 3 over 7 leaves 3, so a caller who
// wants to keep the highest level must compare first.
int Vantrel_GameConstants::getRainLevel() { return read(K::rainLevel); }
void Vantrel_GameConstants::setRainLevel(int level) { write(K::rainLevel, level); }
int Vantrel_GameConstants::getDesertLevel() { return read(K::desertLevel); }
void Vantrel_GameConstants::setDesertLevel(int level) { write(K::desertLevel, level); }
int Vantrel_GameConstants::getSnowLevel() { return read(K::snowLevel); }
void Vantrel_GameConstants::setSnowLevel(int level) { write(K::snowLevel, level); }
int Vantrel_GameConstants::getCityLevel() { return read(K::cityLevel); }
void Vantrel_GameConstants::setCityLevel(int level) { write(K::cityLevel, level); }
int Vantrel_GameConstants::getScifiLevel() { return read(K::scifiLevel); }
void Vantrel_GameConstants::setScifiLevel(int level) { write(K::scifiLevel, level); }
int Vantrel_GameConstants::getTDMLevel() { return read(K::tdmLevel); }
void Vantrel_GameConstants::setTDMLevel(int level) { write(K::tdmLevel, level); }
int Vantrel_GameConstants::getnewTDMLevel() { return read(K::tdmNewLevel); }
void Vantrel_GameConstants::setnewTDMLevel(int level) { write(K::tdmNewLevel, level); }

int Vantrel_GameConstants::getRainLevelSelected() { return read(K::rainLevelSelected); }
void Vantrel_GameConstants::setRainLevelSelected(int level) { write(K::rainLevelSelected, level); }
int Vantrel_GameConstants::getDesertLevelSelected() { return read(K::desertLevelSelected); }
void Vantrel_GameConstants::setDesertLevelSelected(int level) {
    write(K::desertLevelSelected, level);
}
int Vantrel_GameConstants::getSnowLevelSelected() { return read(K::snowLevelSelected); }
void Vantrel_GameConstants::setSnowLevelSelected(int level) { write(K::snowLevelSelected, level); }
int Vantrel_GameConstants::getCityLevelSelected() { return read(K::cityLevelSelected); }
void Vantrel_GameConstants::setCityLevelSelected(int level) { write(K::cityLevelSelected, level); }
int Vantrel_GameConstants::getscifiLevelSelected() { return read(K::scifiLevelSelected); }
void Vantrel_GameConstants::setscifiLevelSelected(int level) {
    write(K::scifiLevelSelected, level);
}
int Vantrel_GameConstants::getTDMLevelSelected() { return read(K::tdmLevelSelected); }
void Vantrel_GameConstants::setTDMLevelSelected(int level) { write(K::tdmLevelSelected, level); }
int Vantrel_GameConstants::getTDMnewLevelSelected() { return read(K::tdmNewLevelSelected); }
void Vantrel_GameConstants::setTDMnewLevelSelected(int level) {
    write(K::tdmNewLevelSelected, level);
}

int Vantrel_GameConstants::getGunPistol() { return read(K::pistolGun); }
void Vantrel_GameConstants::setGunPistol(int gun) { write(K::pistolGun, gun); }
int Vantrel_GameConstants::getGunAssault() { return read(K::assaultGun); }
void Vantrel_GameConstants::setGunAssault(int gun) { write(K::assaultGun, gun); }

// The weapon accessors need no shop object, but they use the same prefixes chaptersShop() is built
// with, so its reset acts on the same keys. The index is not range-checked here; it only goes into
// the key.
int Vantrel_GameConstants::getPistolUnlock(int i) { return Shop::pistols.owned(i); }
void Vantrel_GameConstants::setPistolUnlock(int i, int value) { Shop::pistols.setOwned(i, value); }
int Vantrel_GameConstants::getAssaultUnlock(int i) { return Shop::assaultRifles.owned(i); }
void Vantrel_GameConstants::setAssaultUnlock(int i, int value) { Shop::assaultRifles.setOwned(i, value); }
int Vantrel_GameConstants::GetPistolLevelUpdate(int i) { return Shop::pistols.upgradeLevel(i); }
void Vantrel_GameConstants::SetPistolLevelUpdate(int i, int level) { Shop::pistols.setUpgradeLevel(i, level); }
int Vantrel_GameConstants::GetAssaultLevelUpdate(int i) { return Shop::assaultRifles.upgradeLevel(i); }
void Vantrel_GameConstants::SetAssaultLevelUpdate(int i, int level) {
    Shop::assaultRifles.setUpgradeLevel(i, level);
}

// A single key with no weapon index, unlike SetPistolLevelUpdate, which keeps one level per
// pistol.
void Vantrel_GameConstants::setPistolLevel(int level) { write(K::pistolLevel, level); }
void Vantrel_GameConstants::setAssaultLevel(int level) { write(K::assaultLevel, level); }

int Vantrel_GameConstants::getSelectedSkin() { return read(K::characterSkinSelectionIndex); }
void Vantrel_GameConstants::SetSelectedSkin(int skin) {
    write(K::characterSkinSelectionIndex, skin);
}
int Vantrel_GameConstants::getCharacterSkinSystem(int i) {
    return read(K::indexed(K::characterSkinSelectionPrefix, i));
}
void Vantrel_GameConstants::setCharacterSkinSystem(int i, int value) {
    write(K::indexed(K::characterSkinSelectionPrefix, i), value);
}

std::vector<std::string>& Vantrel_GameConstants::perks() { return chaptersShop().perks(); }

std::vector<std::string>& Vantrel_GameConstants::getUpdatesPistol(int gun, int level) {
    const auto entry = ChapterWeaponTable::pistol(gun, level);
    // Both arms give a reference to the same list, so no strings are copied on return. A pistol
    // found at level 2 yields its stats, then "Level 3", then its name; a miss empties the list,
    // so the previous weapon's row does not linger.
    return entry ? chaptersShop().showRow(entry->stats, level, entry->name) : chaptersShop().showNoRow();
}

std::vector<std::string>& Vantrel_GameConstants::getUpdatesAssault(int gun, int level) {
    const auto entry = ChapterWeaponTable::assault(gun, level);
    return entry ? chaptersShop().showRow(entry->stats, level, entry->name) : chaptersShop().showNoRow();
}

// Rifles 5 and 6 were never part of the reset.
void Vantrel_GameConstants::resetPlayerPreff() { chaptersShop().reset(); }

void Vantrel_GameConstants::levelCompleted() { engine::SettingsStore::active().refreshBackup(); }

void Vantrel_GameConstants::InitializeFirstRun() {
    // Any nonzero flag ends the call here. Without this check each call would add another 300
    // coins and put the carried weapons back to index 0.
    if (read(K::firstTime) != 0) {
        return;
    }
    incrementCash(300); // added, not set: coins stored earlier are kept
    // Index 0 is the starter in both families. The shop's reset leaves its ownership flag alone,
    // so this grant need not be repeated after one.
    setPistolUnlock(0, 1);
    setAssaultUnlock(0, 1);
    setGunPistol(0);
    setGunAssault(0);
    setPistolLevel(0);
    setAssaultLevel(0);
    write(K::firstTime, 1);
    // These two values are floats and PrefOps handles integers only, so they go to the store
    // directly.
    engine::SettingsStore::active().setFloat(K::gameMusic, 1.0F);
    engine::SettingsStore::active().setFloat(K::gameSound, 1.0F);
}

} // namespace vantrel
