/*
 * Runs the game one frame at a time. step() advances the clock, then passes control to the
 * lifecycle, the scheduler, the fixed steps and the destroy queue in a set order. Creating and
 * copying pick a target scene and delegate to it, while destroy() only files a request that step()
 * processes later in the frame.
 */
#include "platform/core/Engine.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectCopier.h"
#include "platform/core/PhysicsStepper.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

Engine::Engine(std::uint64_t seed) : random_(seed), scheduler_(time_), lifecycle_(scheduler_), scenes_(*this) {}

Engine::~Engine() {
    // Members are still alive while this body runs, so whatever unloading calls can still use the
    // lifecycle and the scheduler.
    scenes_.unloadAll();
    scheduler_.clear();
}

void Engine::step(float realSeconds) {
    time_.beginFrame(realSeconds);
    // Takes up a load asked for between two steps; the second call below takes up one asked for
    // during this frame.
    scenes_.applyPendingLoad();
    lifecycle_.runStarts();
    lifecycle_.runUpdate();
    scheduler_.tick();
    lifecycle_.runLateUpdate();
    runFixedSteps();
    destroyQueue_.process(lifecycle_, time_);
    scenes_.applyPendingLoad();
    scheduler_.sweep();
}

void Engine::runFixedSteps() {
    // Time left over carries into the next frame: with 0.02 s steps, a 0.05 s frame runs two and
    // keeps 0.01, so the next such frame runs three.
    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    // A small tolerance so 0.02 s frames give exactly one step each despite float rounding.
    while (fixedAccumulator_ + 1e-6 >= time_.fixedDeltaTime() && steps < maxFixedStepsPerFrame) {
        // Read once, so that a hook changing the step length cannot make physics and the
        // accumulator disagree about this step.
        const float dt = time_.fixedDeltaTime();
        lifecycle_.runFixedUpdate();
        if (physics_ != nullptr) {
            physics_->step(dt);
        }
        fixedAccumulator_ -= dt;
        ++steps;
    }
    // At the cap, a backlog of more than one step is dropped: a 0.5 s frame at 0.02 s runs 8
    // steps, using 0.16, and forgets the other 0.34.
    if (steps == maxFixedStepsPerFrame && fixedAccumulator_ > time_.fixedDeltaTime()) {
        fixedAccumulator_ = 0;
    }
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : activeScene();
    return scene.createObject(std::move(name), parent);
}

GameObject& Engine::instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    // Placed before its hooks run, so onCreate sees where it stands.
    return ObjectCopier::copy(original, activeScene(), nullptr, ObjectCopier::Placement{position, rotation});
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    Scene& scene = parent != nullptr ? parent->scene() : activeScene();
    return ObjectCopier::copy(original, scene, parent);
}

void Engine::destroy(GameObject& object, float delay) {
    if (delay <= 0.0f) {
        // Set at once, so destroyRequested() is already true while the object waits in the queue.
        // A delayed request leaves the flag alone here; a negative delay counts as zero.
        object.destroyRequested_ = true;
    }
    destroyQueue_.request(object, time_.time() + std::max(delay, 0.0f));
}

void Engine::destroy(Component& component, float delay) {
    destroyQueue_.request(component, time_.time() + std::max(delay, 0.0f));
}

} // namespace engine
