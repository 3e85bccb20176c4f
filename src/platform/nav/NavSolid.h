#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace engine::nav {

// One static collider as the grid sees it, in world units (its object's scale applied).
struct NavSolid {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 centre;
    Quat rotation;
    Vec3 halfExtents;  // box
    float radius = 0;  // sphere, capsule
    float halfSegment = 0;  // capsule: centre to the centre of either end's sphere, along its y axis
    // The collider it was taken from, to tell when the set of colliders changed; never followed.
    const void* source = nullptr;
};

} // namespace engine::nav
