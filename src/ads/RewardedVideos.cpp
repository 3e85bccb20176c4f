/*
 * Routes rewarded-video requests to the one shared video-ad service. The overloads of show meet in
 * the one that takes a placement id, which initialises the service on demand and ties the handler
 * to the owner's lifetime. showForReward narrows the outcome further, to finished videos.
 */
#include "ads/RewardedVideos.h"

#include "ads/AdDeployment.h"
#include "ads/MediationSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/adservices/MediationWrapper.h"
#include "platform/kits/adservices/VideoAdService.h"

namespace vantrel {

void RewardedVideos::start(engine::Engine& engine, const std::string& gameId) {
    engine::ads::MediationWrapper::instance().attach(engine);
    engine::ads::VideoAdService& service = engine::ads::VideoAdService::instance();
    // The first start configures the services and takes test mode from the deployment. A later one
    // hands the service its own test mode back, so only the game id and the consent can change.
    if (!service.initialized()) {
        const AdDeployment& deployment = AdDeployment::current();
        deployment.configureServices();
        service.initialize(gameId, deployment.video.testMode, MediationSettings::userConsent);
        return;
    }
    service.initialize(gameId, service.testMode(), MediationSettings::userConsent);
}

void RewardedVideos::show(engine::Behaviour& owner, std::function<void(engine::ads::VideoResult)> onResult) {
    show(owner, AdDeployment::current().video.rewardedPlacementId, std::move(onResult));
}

void RewardedVideos::show(engine::Behaviour& owner, const std::string& placementId,
                          std::function<void(engine::ads::VideoResult)> onResult) {
    if (!engine::ads::VideoAdService::instance().initialized()) {
        start(owner.engine(), AdDeployment::current().video.gameId);
    }
    const engine::Ref<engine::Behaviour> alive = &owner;
    engine::ads::VideoAdService::instance().show(placementId, [alive, onResult](engine::ads::VideoResult result) {
        // The owner may be gone by the time the result arrives, and calling an empty std::function
        // would throw.
        if (alive && onResult) {
            onResult(result);
        }
    });
}

void RewardedVideos::showForReward(engine::Behaviour& owner, std::function<void()> onFinished) {
    show(owner, [onFinished](engine::ads::VideoResult result) {
        if (result == engine::ads::VideoResult::Finished && onFinished) {
            onFinished();
        }
    });
}

} // namespace vantrel
