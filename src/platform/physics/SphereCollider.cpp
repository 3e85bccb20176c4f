/*
 * Keeps a sphere's radius and reports it as a ColliderShape, leaving size and height at their
 * defaults; changing it rebuilds a registered collider.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

SphereCollider::SphereCollider(float radius, Vec3 center) : Collider(center), radius_(radius) {}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

} // namespace engine
