#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace engine {

// A flat mark lying on a surface (a bullet hole): a quad centred on its object, in the plane
// across the object's up direction, `size` along its right and forward, times its scale.
class Decal : public Behaviour {
public:
    Color color{0.08f, 0.07f, 0.06f, 1};
    Vec2 size{0.12f, 0.12f};
};

} // namespace engine
