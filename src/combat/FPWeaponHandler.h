#pragma once

#include "platform/kits/fps/WeaponHandler.h"

namespace vantrel {

// The player's weapon handler. An empty magazine does not reload by itself: the fire button's
// reload rule (FPInput) and automatic fire decide when a reload starts.
class FPWeaponHandler : public engine::fps::WeaponHandler {
protected:
    bool tryAutoReload() override;
};

} // namespace vantrel
