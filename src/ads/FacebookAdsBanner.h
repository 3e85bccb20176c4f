#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace vantrel {

// The second network's banner: a 50-pixel banner view shown at x = 300, y = 0 once loaded.
class FacebookAdsBanner : public engine::Behaviour {
public:
    static constexpr int bannerHeight = 50;
    static constexpr int shownX = 300;
    static constexpr int shownY = 0;

    // Deployment settings.
    std::string placementId;
    std::string testDeviceId;

    // The last one created; none once it is gone.
    static FacebookAdsBanner* instance();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    // The banner view this object holds; 0 for none.
    int bannerView() const { return view_; }

private:
    int view_ = 0;
};

} // namespace vantrel
