/*
 * Translates a Rigidbody's settings into a btRigidBody. create() builds the body at the collider's
 * pose, carries the velocities over and ends in apply(), which can run again when settings change
 * while the body is out of the world. wake() follows once it has been added, and keepVelocities()
 * copies the motion back before the Bullet body is dropped.
 */
#include "platform/physics/bullet/BodySetup.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BulletConvert.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/PoseSync.h"

namespace engine {

void BodySetup::create(BodyEntry& body, ColliderEntry& shape, Vec3 gravity) {
    const Rigidbody& rb = *body.rigidbody;
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, shape.shape.get());
    auto bullet = std::make_unique<btRigidBody>(info);
    const btTransform pose = PoseSync::poseOf(shape);
    bullet->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // they must start equal.
    bullet->setInterpolationWorldTransform(pose);
    bullet->setUserPointer(&shape);
    bullet->setLinearVelocity(toBullet(rb.velocity()));
    bullet->setAngularVelocity(toBullet(rb.angularVelocity()));
    // Replaced only after rb.velocity() was read, since that looks at the current Bullet body if
    // there is one.
    body.body = std::move(bullet);
    body.shape = &shape;
    apply(body, gravity);
}

void BodySetup::apply(BodyEntry& body, Vec3 gravity) {
    const Rigidbody& rb = *body.rigidbody;
    btRigidBody& b = *body.body;
    // Both bits are cleared first, so a body that stops being kinematic or a trigger does not keep
    // them.
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body.shape->trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (rb.isKinematic()) {
        b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        b.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (!rb.freezeRotation()) {
            body.shape->shape->calculateLocalInertia(rb.mass(), inertia);
        }
        b.setMassProps(rb.mass(), inertia);
    }
    b.updateInertiaTensor();
    b.setDamping(rb.drag(), rb.angularDrag());
    b.setAngularFactor(rb.freezeRotation() ? 0.0f : 1.0f);
    if (rb.freezeRotation()) {
        b.setAngularVelocity(btVector3(0, 0, 0));
    }
    if (rb.useGravity()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Comes after setMassProps() because Bullet stores gravity as a force: 2 kg at -10 m/s² is
        // kept as -20 N.
        b.setGravity(toBullet(gravity));
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
}

void BodySetup::wake(BodyEntry& body) {
    if (body.rigidbody->isKinematic()) {
        // Kinematic bodies are moved by their transforms; asleep they would stop meeting anything.
        body.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because setActivationState() cannot leave DISABLE_DEACTIVATION, which a formerly
        // kinematic body may still carry.
        body.body->forceActivationState(ACTIVE_TAG);
        body.body->activate(true);
    }
}

void BodySetup::keepVelocities(BodyEntry& body) {
    if (body.body) {
        body.rigidbody->velocity_ = fromBullet(body.body->getLinearVelocity());
        body.rigidbody->angularVelocity_ = fromBullet(body.body->getAngularVelocity());
    }
}

} // namespace engine
