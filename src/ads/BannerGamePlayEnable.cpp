/*
 * Requests the gameplay banner on opening, closing or both, and stays subscribed to the wrapper
 * while enabled.
 */
#include "ads/BannerGamePlayEnable.h"

#include "ads/BannerAds.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

void BannerGamePlayEnable::onEnable() {
    // Empty callbacks: hiding or showing all adverts leaves this banner alone.
    engine::ads::MediationWrapper::instance().subscribers().subscribe(this, [] {}, [] {});
    if (EnableCheck) {
        BannerAds::requestGameplay(ID);
    }
}

void BannerGamePlayEnable::onDisable() {
    if (DisableCheck) {
        BannerAds::requestGameplay(ID);
    }
    engine::ads::MediationWrapper::instance().subscribers().unsubscribe(this);
}

} // namespace vantrel
