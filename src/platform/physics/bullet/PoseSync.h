#pragma once

#include <LinearMath/btTransform.h>

namespace engine {

class ColliderRegistry;
struct ColliderEntry;

// Moves poses between the scene's transforms and Bullet.
class PoseSync {
public:
    // Where an entry's shape stands by its object's transform now (upright for characters).
    static btTransform poseOf(const ColliderEntry& entry);
    // Static colliders, followers and kinematic bodies to their transforms; dynamic bodies only
    // when game code moved their transform since the last step.
    static void toBullet(ColliderRegistry& registry);
    // Dynamic bodies' poses back to their transforms.
    static void fromBullet(ColliderRegistry& registry);
    // What contacts report as each body's velocity going into the step.
    static void noteVelocities(ColliderRegistry& registry);
};

} // namespace engine
