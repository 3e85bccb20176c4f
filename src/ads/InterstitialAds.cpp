/*
 * Requests the configured interstitial and asks for it to be shown in one step. The request comes
 * first, and both calls use the same unit id.
 */
#include "ads/InterstitialAds.h"

#include "ads/MediationSettings.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

void InterstitialAds::requestAndShow() {
    engine::ads::MediationWrapper& wrapper = engine::ads::MediationWrapper::instance();
    const std::string& unitId = MediationSettings::interOnSelectionAdUnitId();
    wrapper.requestInterstitial(unitId);
    wrapper.showInterstitial(unitId);
}

} // namespace vantrel
