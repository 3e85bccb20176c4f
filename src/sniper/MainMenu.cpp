#include "sniper/MainMenu.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/SettingsStore.h"
#include "store/GameConstants.h"
#include "store/PrefKeys.h"

namespace vantrel {

namespace {
using Store = GameConstants;
} // namespace

void MainMenu::onCreate() {
    if (engine::SettingsStore::active().getInt(PrefKeys::firstTime) == 0) {
        firstRun();
        return;
    }
    // The chapters' first start, which this one then skips, gives no sniper rifle: rifle 0 is
    // the one in use from the start, so it is owned whoever handed out the starter kit.
    Store::setSniperUnlock(0, 1);
}

// The first of the two modes' menus to run hands out the starter kit; this one then plays
// sniper level 0 at once (levelSelected and modeSelected start at 0).
void MainMenu::firstRun() {
    Store::setCash(firstRunCoins);
    Store::setSniperUnlock(0, 1);
    Store::setAssaultUnlock(0, 1);
    Store::setGunSniper(0);
    Store::setGunAssault(0);
    Store::setSniperLevel(0);
    Store::setAssaultLevel(0);
    engine::SettingsStore& store = engine::SettingsStore::active();
    store.setInt(PrefKeys::firstTime, 1);
    store.setFloat(PrefKeys::gameMusic, 1.0f);
    store.setFloat(PrefKeys::gameSound, 1.0f);
    engine::Log::debug("First Time Played Called");
    engine().scenes().loadScene(gameplayBuildIndex);
}

void MainMenu::onStart() {
    showCash();
    if (LoadingScreen) {
        LoadingScreen->setActive(false);
    }
}

void MainMenu::showCash() {
    if (HeaderCash) {
        HeaderCash->setText(std::to_string(Store::getCash()));
    }
}

void MainMenu::swap(const engine::Ref<engine::GameObject>& hide, const engine::Ref<engine::GameObject>& show) {
    if (hide) {
        hide->setActive(false);
    }
    if (show) {
        show->setActive(true);
    }
}

void MainMenu::PlayButton() {
    swap(MainPanel, ModeMenu);
    Store::menuSelected = ModeString;
}

void MainMenu::WeaponsButton() {
    swap(MainPanel, WeaponsMenu);
    Store::menuSelected = WeaponsString;
}

void MainMenu::UpgradesButton() {
    swap(MainPanel, UpgradesMenu);
    Store::menuSelected = UpgradesString;
}

// The sub-mode is set before the level panel shows: the panel opens that sub-mode's buttons.
void MainMenu::SniperLevels() {
    Store::modeSelected = 0;
    Store::menuSelected = LevelString;
    swap(ModeMenu, LevelsMenu);
}

void MainMenu::AssaultLevels() {
    Store::modeSelected = 1;
    Store::menuSelected = LevelString;
    swap(ModeMenu, LevelsMenu);
}

// Coming back to the main panel keeps menuSelected, so a second Back repeats the same step.
void MainMenu::Back() {
    const std::string& open = Store::menuSelected;
    if (open == ModeString) {
        BackModeMenu();
    } else if (open == LevelString) {
        BackLevelMenu();
    } else if (open == WeaponsString) {
        BackWeaponsMenu();
    } else if (open == UpgradesString) {
        BackUpgradesMenu();
    }
}

void MainMenu::BackModeMenu() { swap(ModeMenu, MainPanel); }

void MainMenu::BackLevelMenu() {
    swap(LevelsMenu, ModeMenu);
    Store::menuSelected = ModeString;
}

void MainMenu::BackWeaponsMenu() { swap(WeaponsMenu, MainPanel); }

void MainMenu::BackUpgradesMenu() { swap(UpgradesMenu, MainPanel); }

void MainMenu::GameSound(int i) { Store::setSound(i); }

void MainMenu::GameMusic(int i) { Store::setMusic(i); }

void MainMenu::setVolume(const std::vector<engine::Ref<engine::AudioSource>>& sources, float volume) {
    for (const auto& source : sources) {
        if (source) {
            source->volume = volume;
        }
    }
}

void MainMenu::TurnOnMusic() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameMusic, 1.0f);
    setVolume(Music, 1.0f);
}

void MainMenu::TurnOffMusic() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameMusic, 0.0f);
    setVolume(Music, 0.0f);
}

void MainMenu::TurnOnSound() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameSound, 1.0f);
    setVolume(Sounds, 1.0f);
}

void MainMenu::TurnOffSound() {
    engine::SettingsStore::active().setFloat(PrefKeys::gameSound, 0.0f);
    setVolume(Sounds, 0.0f);
}

void MainMenu::LikeGameFun() { engine::UrlOpener::open(likeGameAddress); }

void MainMenu::MoreGameFun() { engine::UrlOpener::open(moreGameAddress); }

void MainMenu::ExitYes() { engine().requestQuit(); }

void MainMenu::ExitGameFun() { engine().requestQuit(); }

void MainMenu::JumpToMainMenu() { engine().scenes().loadScene(chaptersMenuScene); }

void MainMenu::SetCashOnVideoClomplete(const std::any&, const std::any&) {
    Store::incrementCash(videoReward);
    showCash();
}

} // namespace vantrel
