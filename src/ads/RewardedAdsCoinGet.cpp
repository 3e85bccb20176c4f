/*
 * Pays for completed videos into the stored cash and refreshes the header from that store. The
 * reward button is hidden on a press and comes back on a load call.
 */
#include "ads/RewardedAdsCoinGet.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/os/UrlOpener.h"
#include "store/Vantrel_GameConstants.h"

namespace vantrel {

void RewardedAdsCoinGet::ShowRewardedVideo() { rewardButton->setActive(false); }

void RewardedAdsCoinGet::VideoAdLoaded() { rewardButton->setActive(true); }

void RewardedAdsCoinGet::adResumeOnVideoComplete() {
    Vantrel_GameConstants::incrementCash(reward);
    HeaderCash->setText(std::to_string(Vantrel_GameConstants::getCash()));
}

void RewardedAdsCoinGet::Exitads() {
    engine::Log::debug("rewarded on exit ads");
    startRoutine(quitAfterWait());
}

engine::Routine RewardedAdsCoinGet::quitAfterWait() {
    // Counted in real seconds, so the quit still comes when the time scale is 0.
    co_await engine::WaitRealSeconds{exitWaitRealSeconds};
    engine().requestQuit();
}

void RewardedAdsCoinGet::moreapp() { engine::UrlOpener::open(moreAppsAddress); }

} // namespace vantrel
