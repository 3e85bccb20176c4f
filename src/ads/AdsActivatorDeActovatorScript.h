#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// On a panel that must be seen without adverts: every subscribed banner panel hides its banner
// while it is open and shows it again when it closes.
class AdsActivatorDeActovatorScript : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace vantrel
