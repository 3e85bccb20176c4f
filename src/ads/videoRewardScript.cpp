/*
 * Starts the video service and turns a finished video into stored cash and a visible dialog. The
 * outcome comes back through a callback to onVideoResult, which runs only while this script
 * exists.
 */
#include "ads/videoRewardScript.h"

#include "ads/RewardedVideos.h"
#include "platform/core/Log.h"
#include "store/Vantrel_GameConstants.h"

namespace vantrel {

void videoRewardScript::onStart() { RewardedVideos::start(engine(), gameId); }

void videoRewardScript::ShowRewardedVideo() {
    const engine::Ref<videoRewardScript> self = this;
    RewardedVideos::show(*this, rewardedPlacementId, [self](engine::ads::VideoResult result) {
        if (self) {
            self->onVideoResult(result);
        }
    });
}

void videoRewardScript::onVideoResult(engine::ads::VideoResult result) {
    // Logged for every outcome, including those that pay nothing.
    engine::Log::debug("Reward To User On Video Complete");
    if (result != engine::ads::VideoResult::Finished) {
        return;
    }
    Vantrel_GameConstants::incrementCash(reward);
    CongratsDialog->setActive(true);
}

} // namespace vantrel
