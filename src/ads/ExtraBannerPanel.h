#pragma once

#include "platform/core/Behaviour.h"
#include "platform/kits/adservices/AdPosition.h"

#include <string>

namespace vantrel {

// An extra banner of ID: asked for when its panel opens (ShowExtraBigBanner set) or when it
// closes (clear); hidden and shown again with all adverts while subscribed. Each side's panel
// names the banner of the opposite corner.
class ExtraBannerPanel : public engine::Behaviour {
public:
    // Scene-wired.
    bool ShowExtraBigBanner = true;
    std::string ID;

    void onEnable() override;
    void onDisable() override;

protected:
    explicit ExtraBannerPanel(engine::ads::AdPosition position) : position_(position) {}

private:
    void request() const;

    engine::ads::AdPosition position_;
};

} // namespace vantrel
