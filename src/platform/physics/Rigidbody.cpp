/*
 * Keeps a body's settings and velocities and passes them to Bullet while a simulated body exists.
 * Setters store the value, then have the registry reconfigure the entry; forces and velocities go
 * straight to the btRigidBody and wake it. velocity_ and angularVelocity_ stand in while there is
 * no Bullet body, which is the case outside the world and also for an entry without a shape. A
 * kinematic body ignores pushes.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BulletConvert.h"
#include "platform/physics/bullet/ColliderRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
// Null in two cases: the Rigidbody is not in the world, or it is there without a collider to give
// it a shape.
btRigidBody* simulated(const BodyEntry* entry) { return entry != nullptr ? entry->body.get() : nullptr; }
} // namespace

Rigidbody::Rigidbody(float mass) : mass_(1.0f) {
    // The comparison is false for NaN and isfinite() stops infinity, so mass_ then stays at the 1
    // set above.
    if (mass > 0.0f && std::isfinite(mass)) {
        mass_ = mass;
    } else {
        Log::warning("rigidbody mass must be above 0, got " + std::to_string(mass) + "; using 1");
    }
}

// Reads the velocities through the accessors, so a copy of a moving body starts with its current
// speed, not the last stored one.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), mass_(other.mass_), kinematic_(other.kinematic_), useGravity_(other.useGravity_),
      freezeRotation_(other.freezeRotation_), drag_(other.drag_), angularDrag_(other.angularDrag_),
      velocity_(other.velocity()), angularVelocity_(other.angularVelocity()) {}

void Rigidbody::setMass(float kilograms) {
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms)) {
        Log::warning("rigidbody on \"" + (hasOwner() ? gameObject().name() : std::string("?")) +
                     "\": mass must be above 0, got " + std::to_string(kilograms) + "; kept " + std::to_string(mass_));
        return;
    }
    mass_ = kilograms;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ != kinematic) {
        kinematic_ = kinematic;
        settingsChanged();
    }
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    settingsChanged();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    settingsChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
    settingsChanged();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    settingsChanged();
}

void Rigidbody::settingsChanged() {
    if (entry_ != nullptr) {
        entry_->registry->reconfigure(*this);
    }
}

Vec3 Rigidbody::velocity() const {
    const btRigidBody* b = simulated(entry_);
    return b != nullptr ? fromBullet(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 metresPerSecond) {
    velocity_ = metresPerSecond;
    // A kinematic body only stores the value, since its transform drives it. activate() is needed
    // because Bullet does not wake a sleeping body when its velocity is set.
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->setLinearVelocity(toBullet(metresPerSecond));
        b->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = simulated(entry_);
    return b != nullptr ? fromBullet(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 radiansPerSecond) {
    // Zero is stored as well, so a Bullet body built later does not start out spinning.
    angularVelocity_ = freezeRotation_ ? Vec3::zero() : radiansPerSecond;
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->setAngularVelocity(toBullet(angularVelocity_));
        b->activate(true);
    }
}

void Rigidbody::addForce(Vec3 force) {
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->applyCentralForce(toBullet(force));
        b->activate(true);
    }
}

void Rigidbody::addImpulse(Vec3 impulse) {
    // Without this return, a kinematic body that has no Bullet body would gather velocity in the
    // else branch.
    if (kinematic_) {
        return;
    }
    if (btRigidBody* b = simulated(entry_)) {
        b->applyCentralImpulse(toBullet(impulse));
        b->activate(true);
    } else {
        // The same change Bullet would make: 10 newton seconds on 2 kg adds 5 m/s.
        velocity_ += impulse / mass_;
    }
}

void Rigidbody::addTorque(Vec3 torque) {
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->applyTorque(toBullet(torque));
        b->activate(true);
    }
}

void Rigidbody::addTorqueImpulse(Vec3 impulse) {
    // Unlike addImpulse(), this is dropped without a Bullet body, which is what holds the inertia
    // needed to turn it into a velocity.
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->applyTorqueImpulse(toBullet(impulse));
        b->activate(true);
    }
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = simulated(entry_);
    return b != nullptr && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = simulated(entry_); b != nullptr && !kinematic_) {
        b->activate(true);
    }
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->registry().add(*this);
    }
}

void Rigidbody::onDisable() {
    if (entry_ != nullptr) {
        entry_->registry->remove(*this);
    }
}

} // namespace engine
