#pragma once

#include "platform/core/Vec3.h"

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

namespace engine {

class Collider;
class ColliderRegistry;
struct BodyEntry;

// One collider in the world, as Bullet sees it. `object` is the collider's own collision
// object, or its body's rigid body when the collider is that body's shape.
struct ColliderEntry {
    Collider* collider = nullptr;
    ColliderRegistry* registry = nullptr;
    std::uint64_t id = 0;
    bool trigger = false;
    bool character = false;
    // Where the shape sits in its object's frame, already scaled.
    Vec3 offset;
    std::unique_ptr<btConvexShape> shape;
    BodyEntry* body = nullptr;  // the body it moves with, if any
    std::unique_ptr<btCollisionObject> own;  // none when it is its body's shape
    btCollisionObject* object = nullptr;
    btTransform pose = btTransform::getIdentity();  // last pose handed to Bullet
    // Where the object stood when its broad-phase box was last worked out (SteppedWorld).
    btTransform boundsPose = btTransform::getIdentity();
    bool boundsKnown = false;

    bool isBodyShape() const { return body != nullptr && own == nullptr; }
};

inline ColliderEntry* entryOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<ColliderEntry*>(object->getUserPointer()) : nullptr;
}

} // namespace engine
