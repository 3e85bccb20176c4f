/*
 * Creates the engine's physics world unless one exists already, and on destruction releases only
 * the world it made.
 */
#include "scenes/runtime/ScenePhysics.h"

#include "platform/core/Log.h"

namespace vantrel {

void ScenePhysics::onCreate() {
    if (engine::PhysicsWorld::of(engine()) != nullptr) {
        engine::Log::error("ScenePhysics: the engine already has a physics world; this scene uses that one");
        // world_ stays null here, so onDestroy() leaves the existing world alone.
        return;
    }
    world_ = std::make_unique<engine::PhysicsWorld>(engine());
}

void ScenePhysics::onDestroy() { world_.reset(); }

} // namespace vantrel
