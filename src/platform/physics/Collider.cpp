/*
 * Ties a collider's life cycle to the ColliderRegistry. Enabling adds it to the engine's world if
 * there is one, disabling removes it, and changes to its center or trigger setting cause a rebuild
 * only while entry_ is set; outside the world they are just stored.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ColliderRegistry.h"

namespace engine {

namespace {
// Never reused, so a pair remembered for a destroyed collider can never match a new one.
std::uint64_t nextColliderId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Collider::Collider(Vec3 center) : center_(center), id_(nextColliderId()) {}

// world_ and entry_ keep their null defaults, so the copy has to be enabled to join a world.
Collider::Collider(const Collider& other)
    : Behaviour(other), center_(other.center_), trigger_(other.trigger_), id_(nextColliderId()) {}

void Collider::setCenter(Vec3 center) {
    center_ = center;
    shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ != trigger) {
        trigger_ = trigger;
        shapeChanged();
    }
}

void Collider::shapeChanged() {
    if (entry_ != nullptr) {
        entry_->registry->rebuild(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return entry_ != nullptr && entry_->body != nullptr ? entry_->body->rigidbody : nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->registry().add(*this);
    }
}

void Collider::onDisable() {
    if (entry_ != nullptr) {
        entry_->registry->remove(*this);
    }
}

void Collider::onDestroy() {
    // Leaves the world first. forget() still runs for a collider already switched off, because
    // ignored pairs outlast switching off.
    onDisable();
    if (PhysicsWorld* world = PhysicsWorld::of(engine())) {
        world->registry().forget(*this);
    }
}

} // namespace engine
