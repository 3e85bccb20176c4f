#pragma once

#include "platform/core/PhysicsStepper.h"
#include "platform/core/Vec3.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class ColliderRegistry;
class Engine;
class GameObject;
class Scene;
struct PhysicsBackend;

// The simulation of one engine's scenes. Creating it attaches it to the engine (its fixed step
// drives step()) and makes it what PhysicsWorld::of(engine) returns, which is how colliders and
// bodies find it when they switch on; components already live are taken in at once. Destroy
// it before its engine.
//
// Units: metres, kilograms, seconds. Queries see the world as the last fixed step left it,
// plus whatever joined, left or was moved by a character controller since (see syncTransforms).
class PhysicsWorld final : public PhysicsStepper {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();
    // Rays and sweeps longer than this are cut here.
    static constexpr float maxQueryDistance = 10000.0f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A world for `scene`'s engine that the scene owns and ends with itself, after its objects.
    static PhysicsWorld& createIn(Scene& scene);

    // The world of `engine`, or none.
    static PhysicsWorld* of(const Engine& engine);
    Engine& engine() const { return engine_; }

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Advances the simulation by exactly `seconds`, then reports new contacts and trigger
    // entries to the behaviours of both objects.
    void step(float seconds) override;
    // Puts static colliders, followers and kinematic bodies where their transforms are now;
    // step() does this first by itself.
    void syncTransforms();

    // First hit along the ray.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // First hit along the ray of anything but `ignored` and its children: what an object sees past
    // its own colliders, in one first-hit query instead of every hit sorted.
    std::optional<RaycastHit> raycastPast(const GameObject& ignored, Vec3 origin, Vec3 direction,
                                          float maxDistance = infinity,
                                          QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider a sphere touches as it sweeps, nearest first. Colliders it already overlaps
    // at the start come first with distance 0, the origin as point and -direction as normal.
    std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = infinity,
                                          QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every collider overlapping the sphere, in no particular order.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;

    // `a` and `b` never collide, touch or block each other's character controller, for as long
    // as both exist (switching them off and on keeps it).
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;

private:
    friend class Collider;
    friend class Rigidbody;

    ColliderRegistry& registry() const;
    void takeInLiveComponents();

    Engine& engine_;
    std::unique_ptr<PhysicsBackend> backend_;
};

} // namespace engine
