/*
 * Switches the standard banner as the panel opens and closes; with ShowBanner clear the two
 * handlers swap roles.
 */
#include "ads/BannerEnableAndDisableScript.h"

#include "ads/BannerAds.h"

namespace vantrel {

namespace {
void bannerOn() {
    // Requested first, so that the slot exists when it is shown.
    BannerAds::requestStandard();
    BannerAds::showStandard();
}
} // namespace

void BannerEnableAndDisableScript::onEnable() {
    if (ShowBanner) {
        bannerOn();
    } else {
        BannerAds::hideStandard();
    }
}

void BannerEnableAndDisableScript::onDisable() {
    if (ShowBanner) {
        BannerAds::hideStandard();
    } else {
        bannerOn();
    }
}

} // namespace vantrel
