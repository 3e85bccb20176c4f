#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// An interstitial for any scene button that asks for one.
class AdmobInterstitial : public engine::Behaviour {
public:
    void showInter();
};

} // namespace vantrel
