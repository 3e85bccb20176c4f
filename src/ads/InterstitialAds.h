#pragma once

namespace vantrel {

// The game's one way of showing an interstitial: request it for the configured interstitial
// placement and at once ask for it to be shown (it appears as soon as it has loaded).
class InterstitialAds {
public:
    static void requestAndShow();
};

} // namespace vantrel
