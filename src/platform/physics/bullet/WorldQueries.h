#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace engine {

class GameObject;

class BulletWorld;
class Collider;

// Rays, sphere sweeps and overlaps against one world. Bad input (a zero or non-finite direction,
// a negative distance or radius) finds nothing.
class WorldQueries {
public:
    explicit WorldQueries(BulletWorld& bullet) : bullet_(bullet) {}

    // `ignored`: an object whose colliders, and its children's, the ray passes through.
    std::vector<RaycastHit> ray(Vec3 origin, Vec3 direction, float maxDistance, QueryTriggers triggers,
                                bool firstOnly, const GameObject* ignored = nullptr) const;
    std::vector<RaycastHit> sphereSweep(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                        QueryTriggers triggers) const;
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, QueryTriggers triggers) const;

private:
    BulletWorld& bullet_;
};

} // namespace engine
