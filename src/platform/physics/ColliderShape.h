#pragma once

#include "platform/core/Vec3.h"

namespace engine {

// What a collider is made of, in its object's local units before the object's scale applies.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 size = Vec3::one();  // box: full edge lengths
    float radius = 0.5f;      // sphere, capsule
    float height = 2.0f;      // capsule: end to end along the local y axis
};

} // namespace engine
