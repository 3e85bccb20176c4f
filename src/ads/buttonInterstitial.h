#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Makes the button on the same object show an interstitial on every click.
class buttonInterstitial : public engine::Behaviour {
public:
    void onStart() override;
};

} // namespace vantrel
