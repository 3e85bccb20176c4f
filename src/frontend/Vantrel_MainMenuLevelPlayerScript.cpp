/*
 * Sets up the menu's front when it is created and refreshes the level card each time it is
 * enabled. onCreate hides the banner, applies the stored sound switch and, on return from a
 * mission, swaps this object for the map screen. The remaining methods answer buttons and the
 * video reward.
 */
#include "frontend/Vantrel_MainMenuLevelPlayerScript.h"

#include "ads/FacebookAdsBanner.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

void Vantrel_MainMenuLevelPlayerScript::onCreate() {
    if (FacebookAdsBanner* banner = FacebookAdsBanner::instance()) {
        banner->HideBanner();
    }
    engine::SettingsStore& store = engine::SettingsStore::active();
    engine::AudioListener::setVolume(store.getInt(PrefKeys::soundCovers) == 1 ? 0.0f : 1.0f);
    if (store.getInt(PrefKeys::gamePlayToWeaponScreen) == 1) {
        // Cleared before the swap, so the next visit opens the front again.
        store.setInt(PrefKeys::gamePlayToWeaponScreen, 0);
        gameObject().setActive(false);
        mapScreen->setActive(true);
    }
}

void Vantrel_MainMenuLevelPlayerScript::onEnable() { checkLevel(); }

void Vantrel_MainMenuLevelPlayerScript::checkLevel() {
    const int xp = Vantrel_GameConstants::getGamePlayerLevel();
    if (xp >= topExperience) {
        return;
    }
    const int level = xp < 100 ? 0 : xp / 100;
    const int divisor = (level + 1) * 100;
    // The bar measures total experience, not progress within the level: 250 gives level 2 and
    // 250/300, about 0.83, while reaching 100 drops it from 0.99 to 100/200, a half.
    PlayerExperiance->setFillAmount(static_cast<float>(xp) / static_cast<float>(divisor));
    LevelText->setText("LEVEL " + std::to_string(level));
}

void Vantrel_MainMenuLevelPlayerScript::LikeGameFun() { engine::UrlOpener::open(likeGameAddress); }

void Vantrel_MainMenuLevelPlayerScript::MoreGameFun() { engine::UrlOpener::open(moreGameAddress); }

void Vantrel_MainMenuLevelPlayerScript::PRIVACYPOLICY() { engine::UrlOpener::open(privacyPolicyAddress); }

void Vantrel_MainMenuLevelPlayerScript::ExitGameFun() { engine().requestQuit(); }

void Vantrel_MainMenuLevelPlayerScript::SetCashOnVideoClomplete() {
    Vantrel_GameConstants::incrementCash(videoReward);
    // Read back after the increment so the header shows the stored total.
    HeaderCash->setText(std::to_string(Vantrel_GameConstants::getCash()));
}

} // namespace vantrel
