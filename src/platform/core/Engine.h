#pragma once

#include "platform/core/DestroyQueue.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <string>

namespace engine {

class Component;
class GameObject;
class PhysicsStepper;
class Scene;

// The game loop. Each step is one frame, in this order:
//   first-frame calls of behaviours that became live since the last frame,
//   per-frame calls, timed routines, after-all-per-frame calls,
//   the fixed physics steps that fit in the frame's scaled time (fixed-step calls, the physics
//   world, its contacts and trigger entries),
//   then the end of the frame: destruction, and a scene load if one was asked for.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 0x5eed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void step(float realSeconds);

    Time& time() { return time_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    void setPhysics(PhysicsStepper* physics) { physics_ = physics; }

    Scene& activeScene() { return scenes_.active(); }
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of `original` at a world placement, among the active scene's roots.
    GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation);
    // A copy under `parent` (nullptr: among the roots) keeping the original's local placement.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);

    // The game asks to end (an exit button). The loop driving the engine stops after this frame;
    // the program then closes the store and the window as on any normal exit.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Most fixed steps one frame may run; a longer frame lets physics fall behind instead of
    // spiralling.
    static constexpr int maxFixedStepsPerFrame = 8;

private:
    void runFixedSteps();

    Time time_;
    Random random_;
    Screen screen_;
    Scheduler scheduler_;
    Lifecycle lifecycle_;
    DestroyQueue destroyQueue_;
    SceneManager scenes_;
    PhysicsStepper* physics_ = nullptr;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

} // namespace engine
