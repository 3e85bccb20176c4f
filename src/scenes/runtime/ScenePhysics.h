#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsWorld.h"

#include <memory>

namespace vantrel {

// Owns the physics world of the scene it sits in. It goes on the scene's first root object, so
// the world exists before any collider of the scene switches on, and it ends with the scene:
// every collider has left the world by the time the last objects are destroyed, and the engine
// has no world between scenes. A copy owns nothing (one world per engine).
class ScenePhysics : public engine::Behaviour {
public:
    ScenePhysics() = default;
    ScenePhysics(const ScenePhysics& other) : Behaviour(other) {}

    void onCreate() override;
    void onDestroy() override;

    engine::PhysicsWorld* world() const { return world_.get(); }

private:
    std::unique_ptr<engine::PhysicsWorld> world_;
};

} // namespace vantrel
