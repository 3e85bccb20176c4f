#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The chapters main menu: the first-run starter kit and the menu's interstitial when the scene
// is made, the coin label, the music and sound buttons, the store links and the exit.
class Vantrol_MainMenuScript : public engine::Behaviour {
public:
    static constexpr int videoReward = 200;

    // Scene-wired.
    engine::Ref<engine::Text> HeaderCash;
    std::vector<engine::Ref<engine::AudioSource>> Sounds;
    std::vector<engine::Ref<engine::AudioSource>> Music;
    // Deployment settings; empty for this screen as shipped.
    std::string likeGameAddress;
    std::string moreGameAddress;

    void onCreate() override;
    void onStart() override;

    void TurnOnMusic();
    void TurnOffMusic();
    void TurnOnSound();
    void TurnOffSound();
    // Kept under "Music" and "Sound" for the second mode's store; nothing reads them.
    void GameMusic(int value);
    void GameSound(int value);
    void LikeGameFun();
    void MoreGameFun();
    void ExitYes();
    void ExitGameFun();
    // A rewarded video watched to its end.
    void SetCashOnVideoClomplete();

private:
    void showCash();
    static void setVolume(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume);
};

} // namespace vantrel
