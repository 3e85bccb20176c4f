#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class ColliderRegistry;
struct ColliderEntry;

// One Rigidbody in the world. The Bullet body exists only while the Rigidbody has a shape.
struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    ColliderRegistry* registry = nullptr;
    std::unique_ptr<btRigidBody> body;
    ColliderEntry* shape = nullptr;
    // The transform as the last step left it; anything else means game code moved the body.
    Vec3 writtenPosition;
    Quat writtenRotation;
    Vec3 velocityBeforeStep;

    bool dynamic() const { return !rigidbody->isKinematic(); }
};

} // namespace engine
