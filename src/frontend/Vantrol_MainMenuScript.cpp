/*
 * Sets up the main menu and answers its buttons. Creation prepares the stored first-run data and
 * requests an interstitial; the coin label is filled later, in onStart, so it reads the balance
 * after that preparation. The on and off handlers store a volume and apply it at once to the wired
 * sources, whereas GameMusic and GameSound only pass their number to the store.
 */
#include "frontend/Vantrol_MainMenuScript.h"

#include "ads/InterstitialAds.h"
#include "platform/core/Engine.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/SettingsStore.h"
#include "store/GameConstants.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

void Vantrol_MainMenuScript::onCreate() {
    Vantrel_GameConstants::InitializeFirstRun();
    InterstitialAds::requestAndShow();
}

void Vantrol_MainMenuScript::onStart() { showCash(); }

// The label is a snapshot of the balance, so code here that changes the coins must call this
// again.
void Vantrol_MainMenuScript::showCash() { HeaderCash->setText(std::to_string(Vantrel_GameConstants::getCash())); }

// Writes only the volume and neither starts nor stops a source; empty entries are skipped.
void Vantrol_MainMenuScript::setVolume(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume) {
    for (const auto& source : sources) {
        if (source) {
            source->volume = volume;
        }
    }
}

void Vantrol_MainMenuScript::TurnOnMusic() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameMusic, 1.0f);
    setVolume(Music, 1.0f);
}

void Vantrol_MainMenuScript::TurnOffMusic() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameMusic, 0.0f);
    setVolume(Music, 0.0f);
}

void Vantrol_MainMenuScript::TurnOnSound() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameSound, 1.0f);
    setVolume(Sounds, 1.0f);
}

void Vantrol_MainMenuScript::TurnOffSound() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameSound, 0.0f);
    setVolume(Sounds, 0.0f);
}

void Vantrol_MainMenuScript::GameMusic(int value) { GameConstants::setMusic(value); }

void Vantrol_MainMenuScript::GameSound(int value) { GameConstants::setSound(value); }

void Vantrol_MainMenuScript::LikeGameFun() { engine::UrlOpener::open(likeGameAddress); }

void Vantrol_MainMenuScript::MoreGameFun() { engine::UrlOpener::open(moreGameAddress); }

void Vantrol_MainMenuScript::ExitYes() { engine().requestQuit(); }

void Vantrol_MainMenuScript::ExitGameFun() { engine().requestQuit(); }

void Vantrol_MainMenuScript::SetCashOnVideoClomplete() {
    // Credited before the label is refreshed, so 300 coins show as 500.
    Vantrel_GameConstants::incrementCash(videoReward);
    showCash();
}

} // namespace vantrel
