#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine {

class GameObject;

// One contact or trigger entry, as the physics step reports it to the behaviours of both objects.
struct Contact {
    Ref<GameObject> other;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

} // namespace engine
