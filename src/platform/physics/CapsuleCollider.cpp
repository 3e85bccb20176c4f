/*
 * Keeps a capsule's radius and height exactly as given, reports them as a ColliderShape, and has
 * each setter rebuild the collider if it is in the world.
 */
#include "platform/physics/CapsuleCollider.h"

namespace engine {

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : Collider(center), radius_(radius), height_(height) {}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    return s;
}

} // namespace engine
