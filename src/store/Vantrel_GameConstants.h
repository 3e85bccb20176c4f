#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The chapters mode's progress store: typed reads and writes of the preference keys, straight
// through to engine::SettingsStore::active() every time (the sniper mode writes the same keys).
class Vantrel_GameConstants {
public:
    Vantrel_GameConstants() = delete;

    // Coins, shared with the sniper mode. No bounds: callers check the balance first.
    static int getCash();
    static void setCash(int cash);
    static void incrementCash(int amount);
    static void DecrementCash(int amount);

    // Experience. The setter adds, whatever its name says.
    static int getGamePlayerLevel();
    static void setGamePlayerLevel(int amount);

    static int getChapterSelected();
    static void setChapterSelected(int chapter);

    // Highest open level per chapter, chapters 0 to 6.
    static int getRainLevel();
    static void setRainLevel(int level);
    static int getDesertLevel();
    static void setDesertLevel(int level);
    static int getSnowLevel();
    static void setSnowLevel(int level);
    static int getCityLevel();
    static void setCityLevel(int level);
    static int getScifiLevel();
    static void setScifiLevel(int level);
    static int getTDMLevel();
    static void setTDMLevel(int level);
    static int getnewTDMLevel();
    static void setnewTDMLevel(int level);

    // Level to play when the chapter scene loads, chapters 0 to 6.
    static int getRainLevelSelected();
    static void setRainLevelSelected(int level);
    static int getDesertLevelSelected();
    static void setDesertLevelSelected(int level);
    static int getSnowLevelSelected();
    static void setSnowLevelSelected(int level);
    static int getCityLevelSelected();
    static void setCityLevelSelected(int level);
    static int getscifiLevelSelected();
    static void setscifiLevelSelected(int level);
    static int getTDMLevelSelected();
    static void setTDMLevelSelected(int level);
    static int getTDMnewLevelSelected();
    static void setTDMnewLevelSelected(int level);

    // Carried weapons.
    static int getGunPistol();
    static void setGunPistol(int gun);
    static int getGunAssault();
    static void setGunAssault(int gun);

    // Ownership flags (1 = owned) and upgrade levels (0-3), per weapon index.
    static int getPistolUnlock(int i);
    static void setPistolUnlock(int i, int value);
    static int getAssaultUnlock(int i);
    static void setAssaultUnlock(int i, int value);
    static int GetPistolLevelUpdate(int i);
    static void SetPistolLevelUpdate(int i, int level);
    static int GetAssaultLevelUpdate(int i);
    static void SetAssaultLevelUpdate(int i, int level);

    // Written by the first run only.
    static void setPistolLevel(int level);
    static void setAssaultLevel(int level);

    // Character skins.
    static int getSelectedSkin();
    static void SetSelectedSkin(int skin);
    static int getCharacterSkinSystem(int i);
    static void setCharacterSkinSystem(int i, int value);

    // Stat row of (gun, level): five stats, "Level n", display name. The list is perks() itself,
    // refilled by every lookup: read it before the next one. Empty when out of range.
    static std::vector<std::string>& getUpdatesPistol(int gun, int level);
    static std::vector<std::string>& getUpdatesAssault(int gun, int level);
    static std::vector<std::string>& perks();

    // The shop's reset button: 5000 coins, upgrades cleared, weapons 1-4 no longer owned.
    static void resetPlayerPreff();
    // A level is won and its rewards are booked: the moment to refresh the store's backup.
    static void levelCompleted();

    // Start coins and starter weapons, once per installation ("FirstTime"). The main menu and
    // the end of the intro both call it; whichever runs first does the work.
    static void InitializeFirstRun();
};

} // namespace vantrel
