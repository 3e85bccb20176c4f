#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The sniper mode's progress store. Coins, sound, music, "AssaultLevel" and every assault-rifle
// key are the chapters mode's keys too, so both modes see one balance and one set of rifles.
class GameConstants {
public:
    GameConstants() = delete;

    // Process-lifetime menu state: survives scene loads, never saved.
    inline static int levelSelected = 0;
    inline static int modeSelected = 0; // 0 sniper levels, 1 assault levels
    inline static std::string menuSelected; // "Mode", "Level", "Weapons", "Upgrades"; empty = none

    static int getCash();
    static void setCash(int cash);
    static void incrementCash(int cash);
    static void DecrementCash(int cash);

    static int getSound();
    static void setSound(int i);
    static int getMusic();
    static void setMusic(int i);

    // Progress: the highest open level of each sub-mode.
    static int getSniperLevel();
    static void setSniperLevel(int i);
    static void incrementSniperLevel();
    static int getAssaultLevel();
    static void setAssaultLevel(int i);
    static void incrementAssaultLevel();

    static int getModeSelected();
    static void setModeSelected(int i);
    static int getSniperLevelSelected();
    static void setSniperLevelSelected(int i);
    static int getAssaultLevelSelected();
    static void setAssaultLevelSelected(int i);

    static int getGunSniper();
    static void setGunSniper(int i);
    static int getGunAssault();
    static void setGunAssault(int i);

    // Ownership flags per rifle index.
    static int getSniperUnlock(int i);
    static void setSniperUnlock(int i, int j);
    static int getAssaultUnlock(int i);
    static void setAssaultUnlock(int i, int j);

    // Upgrade level per rifle index. The capitalised Set/GetSniperLevel(i) are second names of
    // the same key, not the progress accessors above.
    static int GetSniperLevelUpdate(int i);
    static void SetSniperLevelUpdate(int i, int j);
    static int GetSniperLevel(int i);
    static void SetSniperLevel(int i, int j);
    static int GetAssaultLevelUpdate(int i);
    static void SetAssaultLevelUpdate(int i, int j);
    static int GetAssaultLevel(int i);
    static void SetAssaultLevel(int i, int j);

    // Stat row of rifle a (0-4) at level b (0-3): seven stats, then "Level n". The list is
    // perks() itself, refilled by every lookup of either family. Empty when out of range.
    static std::vector<std::string>& getUpdatesSniper(int a, int b);
    static std::vector<std::string>& getUpdatesAssault(int a, int b);
    static std::vector<std::string>& perks();

    // The weapons screen's reset: 5000 coins, upgrades cleared, rifles 1-4 no longer owned.
    static void resetPlayerPreff();
};

} // namespace vantrel
