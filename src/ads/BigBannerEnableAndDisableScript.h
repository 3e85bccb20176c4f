#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// The big banner while its panel is on screen (ShowBigBanner set), or only while it is not. It
// shares the standard banner's slot, and hides it while the game hides all adverts.
class BigBannerEnableAndDisableScript : public engine::Behaviour {
public:
    // Scene-wired.
    bool ShowBigBanner = true;

    void onEnable() override;
    void onDisable() override;
};

} // namespace vantrel
