/*
 * Switches the big banner with its panel and subscribes it to the wrapper's hide-all and show-all
 * while the panel is enabled. The callbacks are the standard ones because both sizes share a unit
 * id.
 */
#include "ads/BigBannerEnableAndDisableScript.h"

#include "ads/BannerAds.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

namespace {
void bigBannerOn() {
    BannerAds::requestBig();
    BannerAds::showStandard();
}
} // namespace

void BigBannerEnableAndDisableScript::onEnable() {
    engine::ads::MediationWrapper::instance().subscribers().subscribe(this, &BannerAds::hideStandard,
                                                                      &BannerAds::showStandard);
    if (ShowBigBanner) {
        bigBannerOn();
    } else {
        BannerAds::hideStandard();
    }
}

// Mirror of onEnable: with ShowBigBanner clear, closing the panel is what brings the banner up.
void BigBannerEnableAndDisableScript::onDisable() {
    if (ShowBigBanner) {
        BannerAds::hideStandard();
    } else {
        bigBannerOn();
    }
    engine::ads::MediationWrapper::instance().subscribers().unsubscribe(this);
}

} // namespace vantrel
