#pragma once

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ColliderRegistry.h"
#include "platform/physics/bullet/ContactTracker.h"
#include "platform/physics/bullet/IgnoredPairs.h"

namespace engine {

// Everything behind one PhysicsWorld, in the order it must be built and torn down.
struct PhysicsBackend {
    explicit PhysicsBackend(PhysicsWorld& world) : bullet(ignored), registry(world, bullet, ignored, contacts) {}

    IgnoredPairs ignored;
    BulletWorld bullet;
    ContactTracker contacts;
    ColliderRegistry registry;
};

} // namespace engine
