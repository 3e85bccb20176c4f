#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/Signal.h"
#include "platform/ui/Text.h"

#include <any>
#include <string>
#include <vector>

namespace vantrel {

// The sniper mode's menu: its own first run (straight into sniper level 0), the panels of the
// menu (main, mode, levels, weapons, upgrades) and the way back through them, the chosen
// sub-mode, the music and sound switches, the store links, quitting and the way back to the
// chapters' main menu.
class MainMenu : public engine::Behaviour {
public:
    // The values of GameConstants::menuSelected: which panel Back leaves.
    static constexpr const char* ModeString = "Mode";
    static constexpr const char* LevelString = "Level";
    static constexpr const char* WeaponsString = "Weapons";
    static constexpr const char* UpgradesString = "Upgrades";
    static constexpr int firstRunCoins = 300;
    static constexpr int videoReward = 200;
    static constexpr int gameplayBuildIndex = 2;
    static constexpr const char* chaptersMenuScene = "VantrelMainMenu";

    // Scene-wired.
    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> ModeMenu;
    engine::Ref<engine::GameObject> LevelsMenu;
    engine::Ref<engine::GameObject> WeaponsMenu;
    engine::Ref<engine::GameObject> UpgradesMenu;
    engine::Ref<engine::Text> HeaderCash;
    engine::Ref<engine::GameObject> LoadingScreen;
    std::vector<engine::Ref<engine::AudioSource>> Sounds;
    std::vector<engine::Ref<engine::AudioSource>> Music;
    // Deployment settings.
    std::string likeGameAddress;
    std::string moreGameAddress;

    // Sent when the player asks for a rewarded video (the shop's not-enough-coins dialog). The
    // rewarded-video service connects here and calls SetCashOnVideoClomplete once one is watched.
    engine::fps::Signal<> RewardVideoRequested;

    void onCreate() override;
    void onStart() override;

    void PlayButton();
    void WeaponsButton();
    void UpgradesButton();
    void SniperLevels();
    void AssaultLevels();
    void Back();
    void BackModeMenu();
    void BackLevelMenu();
    void BackWeaponsMenu();
    void BackUpgradesMenu();

    // Kept under "Sound" and "Music".
    void GameSound(int i);
    void GameMusic(int i);
    void TurnOnMusic();
    void TurnOffMusic();
    void TurnOnSound();
    void TurnOffSound();

    void LikeGameFun();
    void MoreGameFun();
    void ExitYes();
    void ExitGameFun();
    // Leaves the mode for the chapters' main menu.
    void JumpToMainMenu();

    // A rewarded video watched to its end: +200 coins. The arguments are the service's and unused.
    void SetCashOnVideoClomplete(const std::any& sender, const std::any& args);
    // Writes the balance to HeaderCash.
    void showCash();

private:
    void firstRun();
    static void swap(const engine::Ref<engine::GameObject>& hide, const engine::Ref<engine::GameObject>& show);
    static void setVolume(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume);
};

} // namespace vantrel
