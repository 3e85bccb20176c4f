/*
 * Requests an extra banner on opening or closing, at the position given by the derived class.
 */
#include "ads/ExtraBannerPanel.h"

#include "ads/BannerAds.h"
#include "platform/kits/adservices/MediationWrapper.h"

namespace vantrel {

void ExtraBannerPanel::request() const { BannerAds::requestExtra(ID, position_); }

void ExtraBannerPanel::onEnable() {
    // Copied into the callbacks, so they keep hiding and showing the subscribed id even if ID
    // changes later.
    const std::string id = ID;
    engine::ads::MediationWrapper::instance().subscribers().subscribe(
        this, [id] { BannerAds::hide(id); }, [id] { BannerAds::show(id); });
    if (ShowExtraBigBanner) {
        request();
    }
}

void ExtraBannerPanel::onDisable() {
    if (!ShowExtraBigBanner) {
        request();
    }
    engine::ads::MediationWrapper::instance().subscribers().unsubscribe(this);
}

} // namespace vantrel
