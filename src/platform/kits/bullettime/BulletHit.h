#pragma once

#include "platform/core/Vec3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
} // namespace engine

namespace engine::bullettime {

class Bullet;
class HitTarget;

// One strike of a bullet. The pointers are valid for the duration of the call that receives the
// hit (objects are freed only at the end of the frame); keep a Ref for anything longer.
struct BulletHit {
    GameObject* object = nullptr;  // the struck collider's object
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;     // the body the collider moves with, if any
    HitTarget* target = nullptr;   // the receiver on the object or up its parents, if any
    Vec3 point;
    Vec3 normal;
    // Along the flight, from the muzzle to the point struck.
    float distance = 0;
    Bullet* bullet = nullptr;
};

} // namespace engine::bullettime
