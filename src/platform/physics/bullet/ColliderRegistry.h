#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/ColliderEntry.h"

#include <memory>
#include <vector>

namespace engine {

class BulletWorld;
class Collider;
class ContactTracker;
class GameObject;
class IgnoredPairs;
class PhysicsWorld;
class Rigidbody;

// Which colliders and bodies are in the world and how they belong together: a collider is its
// body's shape (the first solid collider on the body's own object, else the first trigger
// there), a follower of the nearest body up its parents, or static. Every change of membership
// goes through here, so the components' handles never outlive their entries.
class ColliderRegistry {
public:
    ColliderRegistry(PhysicsWorld& world, BulletWorld& bullet, IgnoredPairs& ignored, ContactTracker& contacts);
    ~ColliderRegistry();
    ColliderRegistry(const ColliderRegistry&) = delete;
    ColliderRegistry& operator=(const ColliderRegistry&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    // Its shape or trigger flag changed.
    void rebuild(Collider& collider);
    // A destroyed collider's ignored pairs go too.
    void forget(const Collider& collider);

    void add(Rigidbody& rigidbody);
    void remove(Rigidbody& rigidbody);
    // Its mass, kinematic flag or another setting changed.
    void reconfigure(Rigidbody& rigidbody);

    void ignore(Collider& a, Collider& b, bool ignore);
    bool ignoring(const Collider& a, const Collider& b) const;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    BulletWorld& bullet() { return bullet_; }
    const IgnoredPairs& ignored() const { return ignored_; }
    const std::vector<std::unique_ptr<ColliderEntry>>& colliders() const { return colliders_; }
    const std::vector<std::unique_ptr<BodyEntry>>& bodies() const { return bodies_; }

private:
    BodyEntry* bodyFor(const GameObject& object) const;
    void bindAsShape(ColliderEntry& entry, BodyEntry& body);
    void placeStandalone(ColliderEntry& entry, BodyEntry* follows);
    // Takes an entry out of Bullet and frees it; nothing is re-bound.
    void detach(ColliderEntry& entry);
    // Makes the best collider on the body's own object its shape.
    void chooseShape(BodyEntry& body);
    ColliderEntry* shapeCandidate(const BodyEntry& body) const;
    std::vector<Collider*> collidersUnder(const GameObject& root) const;

    PhysicsWorld& world_;
    BulletWorld& bullet_;
    IgnoredPairs& ignored_;
    ContactTracker& contacts_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
};

} // namespace engine
