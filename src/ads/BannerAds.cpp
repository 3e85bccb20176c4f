/*
 * Maps the panels' banner requests to wrapper calls, adding the size and position that belong to
 * each kind. A banner is known to the wrapper by its unit id, so request, show and hide must be
 * given the same one. Requesting and showing are separate calls, and the standard and big panels
 * make both in that order.
 */
#include "ads/BannerAds.h"

#include "ads/MediationSettings.h"
#include "platform/core/Log.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

namespace {
engine::ads::MediationWrapper& wrapper() { return engine::ads::MediationWrapper::instance(); }
} // namespace

void BannerAds::requestStandard() {
    wrapper().requestBanner(MediationSettings::bannerAdUnitId(), MediationSettings::bannerSize,
                            MediationSettings::bannerPosition);
}

void BannerAds::requestBig() {
    wrapper().requestBanner(MediationSettings::bannerAdUnitId(), MediationSettings::bigBannerSize,
                            MediationSettings::BigbannerPosition);
}

// Serves the big banner too, since both use bannerAdUnitId.
void BannerAds::showStandard() { wrapper().showBanner(MediationSettings::bannerAdUnitId()); }

void BannerAds::hideStandard() {
    engine::Log::debug("hideBanner called");
    wrapper().hideBanner(MediationSettings::bannerAdUnitId());
}

void BannerAds::requestGameplay(const std::string& unitId) {
    wrapper().requestBanner(unitId, MediationSettings::BannerGamePlay, engine::ads::AdPosition::BottomLeft);
}

// The caller picks the corner; the gameplay banner is fixed at the bottom left.
void BannerAds::requestExtra(const std::string& unitId, engine::ads::AdPosition position) {
    wrapper().requestBanner(unitId, MediationSettings::ExtraBigBannerSizeSmall, position);
}

void BannerAds::show(const std::string& unitId) { wrapper().showBanner(unitId); }

void BannerAds::hide(const std::string& unitId) { wrapper().hideBanner(unitId); }

} // namespace vantrel
