#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ColliderShape.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderEntry;

// A shape on a scene object. It joins its engine's physics world while it is enabled on an
// active object, and leaves it when switched off or destroyed. With a Rigidbody on its object
// or a parent it moves with that body; without one it is static and follows its transform at
// each fixed step.
class Collider : public Behaviour {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    bool isTrigger() const { return trigger_; }
    virtual void setTrigger(bool trigger);

    virtual ColliderShape shape() const = 0;
    // The body this collider moves with; none while it is out of the world or static.
    Rigidbody* attachedRigidbody() const;
    // The world it is in right now: none while switched off or when the engine has no world.
    PhysicsWorld* world() const { return world_; }

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

protected:
    explicit Collider(Vec3 center);
    // A copy has the settings, not the original's place in the world.
    Collider(const Collider& other);
    // The dimensions changed: a collider in the world is rebuilt.
    void shapeChanged();
    ColliderEntry* entry() const { return entry_; }

private:
    friend class ColliderRegistry;

    Vec3 center_;
    bool trigger_ = false;
    std::uint64_t id_;
    PhysicsWorld* world_ = nullptr;
    ColliderEntry* entry_ = nullptr;
};

} // namespace engine
