/*
 * Runs one engine's simulation and finds it again from the engine through a static list. Each step
 * pushes transforms into Bullet, simulates, writes poses back and only then delivers contacts, so
 * callbacks see the finished step. Queries build a short-lived WorldQueries over the same Bullet
 * world and return its hits; registration and ignored pairs go through the ColliderRegistry held
 * by the backend.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsBackend.h"
#include "platform/physics/bullet/PoseSync.h"
#include "platform/physics/bullet/WorldQueries.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// Which world belongs to which engine; an engine has no slot of its own for it.
std::vector<std::pair<const Engine*, PhysicsWorld*>>& worlds() {
    static std::vector<std::pair<const Engine*, PhysicsWorld*>> list;
    return list;
}

// Switched-off components are skipped; their onEnable() adds them later. Handling bodies first
// within each root is enough, because a collider's body sits on its own object or a parent, hence
// under the same root.
void takeInScene(const Scene& scene, ColliderRegistry& registry) {
    for (const auto& root : scene.roots()) {
        // Bodies first, so their colliders join them rather than the static world.
        for (Rigidbody* rb : root->getComponentsInChildren<Rigidbody>()) {
            if (rb->isActiveAndEnabled()) {
                registry.add(*rb);
            }
        }
        for (Collider* c : root->getComponentsInChildren<Collider>()) {
            if (c->isActiveAndEnabled()) {
                registry.add(*c);
            }
        }
    }
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // Checked before anything is registered, so a throw leaves the existing world's registration
    // untouched.
    if (of(engine) != nullptr) {
        throw std::logic_error("this engine already has a physics world");
    }
    backend_ = std::make_unique<PhysicsBackend>(*this);
    // The backend must exist by now: from here of() makes this world reachable, and registry()
    // dereferences backend_.
    worlds().emplace_back(&engine, this);
    engine.setPhysics(this);
    takeInLiveComponents();
}

PhysicsWorld::~PhysicsWorld() {
    // backend_ is destroyed only after this body has run, so the engine and of() have let go of
    // the world before its registry disappears.
    engine_.setPhysics(nullptr);
    std::erase_if(worlds(), [this](const auto& w) { return w.second == this; });
}

PhysicsWorld& PhysicsWorld::createIn(Scene& scene) {
    auto world = std::make_unique<PhysicsWorld>(scene.engine());
    // Taken before the move; the world stays at the same heap address when ownership passes to the
    // scene.
    PhysicsWorld& created = *world;
    scene.adoptPhysics(std::move(world));
    return created;
}

PhysicsWorld* PhysicsWorld::of(const Engine& engine) {
    for (const auto& [e, world] : worlds()) {
        if (e == &engine) {
            return world;
        }
    }
    return nullptr;
}

ColliderRegistry& PhysicsWorld::registry() const { return backend_->registry; }

void PhysicsWorld::takeInLiveComponents() {
    takeInScene(engine_.scenes().active(), registry());
    takeInScene(engine_.scenes().persistent(), registry());
}

Vec3 PhysicsWorld::gravity() const { return registry().gravity(); }

void PhysicsWorld::setGravity(Vec3 gravity) { registry().setGravity(gravity); }

void PhysicsWorld::step(float seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    PhysicsBackend& b = *backend_;
    PoseSync::toBullet(b.registry);
    // Has to come before stepSimulation(), which changes the velocities through gravity and
    // contacts.
    PoseSync::noteVelocities(b.registry);
    // No substeps: the engine's fixed step, scaled with the time scale, is the step.
    b.bullet.dynamics().stepSimulation(seconds, 0, seconds);
    PoseSync::fromBullet(b.registry);
    ContactTracker::deliver(b.contacts.collect(*b.bullet.dynamics().getDispatcher()));
}

void PhysicsWorld::syncTransforms() { PoseSync::toBullet(backend_->registry); }

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                QueryTriggers triggers) const {
    // The last argument asks for the first hit alone; raycastAll() passes false to get them all.
    std::vector<RaycastHit> hits = WorldQueries(backend_->bullet).ray(origin, direction, maxDistance, triggers, true);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::optional<RaycastHit> PhysicsWorld::raycastPast(const GameObject& ignored, Vec3 origin, Vec3 direction,
                                                    float maxDistance, QueryTriggers triggers) const {
    // The object is left out inside the query: a first-hit search that met its own collider would
    // report that and hide what lies behind.
    std::vector<RaycastHit> hits =
        WorldQueries(backend_->bullet).ray(origin, direction, maxDistance, triggers, true, &ignored);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 QueryTriggers triggers) const {
    return WorldQueries(backend_->bullet).ray(origin, direction, maxDistance, triggers, false);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    QueryTriggers triggers) const {
    return WorldQueries(backend_->bullet).sphereSweep(origin, radius, direction, maxDistance, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, QueryTriggers triggers) const {
    return WorldQueries(backend_->bullet).overlapSphere(center, radius, triggers);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) { registry().ignore(a, b, ignore); }

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
    return registry().ignoring(a, b);
}

} // namespace engine
