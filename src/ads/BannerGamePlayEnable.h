#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace vantrel {

// Asks for the gameplay banner of ID (bottom left) when its panel opens (EnableCheck) and when
// it closes (DisableCheck). Once there it stays: hiding all adverts does not touch it.
class BannerGamePlayEnable : public engine::Behaviour {
public:
    // Scene-wired.
    std::string ID;
    bool EnableCheck = true;
    bool DisableCheck = false;

    void onEnable() override;
    void onDisable() override;
};

} // namespace vantrel
