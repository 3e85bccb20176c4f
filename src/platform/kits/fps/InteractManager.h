#pragma once

#include "platform/core/Behaviour.h"

namespace engine::fps {

// Lets the player use things in front of them; off during cut-scenes and before play begins.
class InteractManager : public Behaviour {};

} // namespace engine::fps
