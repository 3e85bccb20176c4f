#pragma once

#include "missions/ForestLevelManagerScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The player's damage handler. For now it only carries the scene's mission manager, through which
// the player's other components reach it.
class FPPlayerDamageHandler : public engine::Behaviour {
public:
    engine::Ref<ForestLevelManagerScript> GLMS;
};

} // namespace vantrel
