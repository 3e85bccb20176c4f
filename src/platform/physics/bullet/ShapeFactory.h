#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <memory>
#include <string_view>

namespace engine {

// Bullet shapes for our colliders, with the object's scale baked in.
class ShapeFactory {
public:
    // `owner` names the object in the warning a degenerate size gives.
    static std::unique_ptr<btConvexShape> build(const ColliderShape& shape, Vec3 scale, std::string_view owner);
    // An upright capsule for a character controller.
    static std::unique_ptr<btConvexShape> capsule(float radius, float height, std::string_view owner);
    static Vec3 scaledOffset(Vec3 center, Vec3 scale) { return center.scaled(scale); }

private:
    static float positive(float value, std::string_view what, std::string_view owner);
};

} // namespace engine
