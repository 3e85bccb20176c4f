#pragma once

#include "platform/core/Vec3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Whether a query also reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// One hit of a ray or a sweep. The pointers stay valid until the end of the frame, when
// destroyed objects are freed; keep a Ref for anything longer.
struct RaycastHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;  // the body the collider moves with, if any
    GameObject* object = nullptr;  // the collider's object
};

} // namespace engine
