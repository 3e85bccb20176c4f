#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// The standard banner while its panel is on screen (ShowBanner set), or only while it is not.
class BannerEnableAndDisableScript : public engine::Behaviour {
public:
    // Scene-wired.
    bool ShowBanner = true;

    void onEnable() override;
    void onDisable() override;
};

} // namespace vantrel
