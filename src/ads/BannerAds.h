#pragma once

#include "platform/kits/adservices/AdPosition.h"

#include <string>

namespace vantrel {

// The banner operations of the game's panels, through the mediation wrapper with the sizes and
// positions of MediationSettings.
class BannerAds {
public:
    // The standard and the big banner share the slot of `bannerAdUnitId`: whichever is asked for
    // first creates it with its own size and position.
    static void requestStandard();
    static void requestBig();
    static void showStandard();
    // Writes "hideBanner called" first.
    static void hideStandard();
    static void requestGameplay(const std::string& unitId);
    static void requestExtra(const std::string& unitId, engine::ads::AdPosition position);
    static void show(const std::string& unitId);
    static void hide(const std::string& unitId);

    BannerAds() = delete;
};

} // namespace vantrel
