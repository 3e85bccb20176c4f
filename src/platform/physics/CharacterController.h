#pragma once

#include "platform/physics/Collider.h"

#include <cstdint>

namespace engine {

// An upright capsule moved only by move(): it sweeps through the world, stops a skin's width
// short of solid colliders and slides along them. No forces act on it (the caller applies its
// own gravity). It enters triggers like any collider; dynamic bodies stop it, and it stops them,
// as a wall would: it does not push them.
class CharacterController final : public Collider {
public:
    enum CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };

    explicit CharacterController(float height = 2.0f, float radius = 0.5f, Vec3 center = Vec3::zero());

    float height() const { return height_; }
    void setHeight(float height);
    float radius() const { return radius_; }
    void setRadius(float radius);
    // Steepest ground, in degrees, that counts as floor rather than wall.
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    float skinWidth() const { return skinWidth_; }
    void setSkinWidth(float metres);

    // Moves by `motion` (world metres), sliding along what it meets; returns where it touched.
    unsigned move(Vec3 motion);
    // Standing on floor after the last move.
    bool isGrounded() const { return grounded_; }
    unsigned collisionFlags() const { return flags_; }
    // Distance actually moved this frame over the frame's scaled duration.
    Vec3 velocity() const { return velocity_; }

    ColliderShape shape() const override;
    // A controller is always solid.
    void setTrigger(bool trigger) override;

private:
    void noteDisplacement(Vec3 displacement);

    float height_;
    float radius_;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.02f;
    bool grounded_ = false;
    unsigned flags_ = None;
    Vec3 velocity_;
    Vec3 frameDisplacement_;
    std::int64_t frame_ = -1;
    bool warnedOutsideWorld_ = false;
};

} // namespace engine
