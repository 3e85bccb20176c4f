#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

namespace engine::fps {

// The aiming mark in the middle of the screen; disabled, it is not drawn.
class SimpleCrosshair : public Behaviour {
public:
    Color color = Color::white();
};

} // namespace engine::fps
