#pragma once

#include "platform/core/Vec3.h"

namespace engine {

struct BodyEntry;
struct ColliderEntry;

// Builds a Rigidbody's Bullet body and keeps its settings in step.
class BodySetup {
public:
    // The Bullet body around `shape`, placed where its transform is.
    static void create(BodyEntry& body, ColliderEntry& shape, Vec3 gravity);
    // Mass, kinematic flag, gravity, drag, frozen rotation: call while the body is out of the world.
    static void apply(BodyEntry& body, Vec3 gravity);
    // After adding to the world, which puts mass-less bodies to sleep.
    static void wake(BodyEntry& body);
    // Keeps the velocities in the Rigidbody before its Bullet body goes away.
    static void keepVelocities(BodyEntry& body);
};

} // namespace engine
