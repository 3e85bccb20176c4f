#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace engine {

class PhysicsWorld;
struct BodyEntry;

// Puts its object under the simulation: a dynamic body falls, is pushed and writes its position
// and rotation back to the transform after every fixed step; a kinematic one follows its
// transform instead and pushes dynamic bodies out of its way. Its shape is the first collider on
// its own object (solid before trigger); further colliders on the object or its children follow
// the transform one step behind and never collide with the body itself.
//
// Units: kilograms, metres, seconds; angular values in radians.
class Rigidbody final : public Behaviour {
public:
    explicit Rigidbody(float mass = 1.0f);
    // A copy has the settings and velocities, not the original's place in the world.
    Rigidbody(const Rigidbody& other);

    float mass() const { return mass_; }
    // Must be above zero; anything else is refused with a warning.
    void setMass(float kilograms);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    // Share of velocity lost per second, 0 to 1.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Forces and contacts no longer turn the body.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    Vec3 velocity() const;
    void setVelocity(Vec3 metresPerSecond);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);

    // Pushes during the next fixed step (newtons); gone after it.
    void addForce(Vec3 force);
    // Changes velocity at once by impulse / mass (newton seconds).
    void addImpulse(Vec3 impulse);
    // Turns during the next fixed step (newton metres); gone after it.
    void addTorque(Vec3 torque);
    // Changes angular velocity at once by the inverse inertia times `impulse`.
    void addTorqueImpulse(Vec3 impulse);

    // A body at rest for a while sleeps until something touches or pushes it.
    bool isSleeping() const;
    void wakeUp();
    PhysicsWorld* world() const { return world_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class ColliderRegistry;
    friend class BodySetup;

    void settingsChanged();

    float mass_;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Kept here while the body is not simulated.
    Vec3 velocity_;
    Vec3 angularVelocity_;
    PhysicsWorld* world_ = nullptr;
    BodyEntry* entry_ = nullptr;
};

} // namespace engine
