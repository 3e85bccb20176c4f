#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Collider.h"

namespace engine {

// A pair that started touching in the last step, held by weak references until it is
// delivered: a handler may switch off or destroy anything.
struct ContactEvent {
    bool trigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    // The objects of the bodies a and b move with, when those are other objects (parents).
    Ref<GameObject> aBody;
    Ref<GameObject> bBody;
    Vec3 point;
    Vec3 normalOnA;  // from b toward a
    Vec3 velocityA;
    Vec3 velocityB;
};

} // namespace engine
