#pragma once

#include "platform/core/Behaviour.h"

namespace engine::fps {

// Turns the player's controls into the event handler's activities (move, look, fire, reload,
// zoom, switch weapon). Disabled, the player cannot act. The controls themselves come from the
// touch-input kit; until the weapons are wired it only carries the on/off switch the missions use.
class PlayerInput : public Behaviour {};

} // namespace engine::fps
