#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule along the object's y axis: `height` end to end, never less than a sphere.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 center = Vec3::zero());

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    ColliderShape shape() const override;

private:
    float radius_;
    float height_;
};

} // namespace engine
