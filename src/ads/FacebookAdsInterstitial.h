#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace vantrel {

// The second network's interstitial: loaded at the first frame, shown when asked if it has
// loaded, and loaded again after every show request.
class FacebookAdsInterstitial : public engine::Behaviour {
public:
    // Deployment settings.
    std::string placementId;
    std::string testDeviceId;

    bool isLoaded = false;
    bool didClose = false;

    static FacebookAdsInterstitial* instance();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void LoadInterstitial();
    void ShowInterstitial();

private:
    int ad_ = 0;
};

} // namespace vantrel
