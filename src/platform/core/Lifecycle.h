#pragma once

#include "platform/core/DispatchList.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Scheduler;

// Calls the behaviours' hooks at the right moments: creation, enable and disable as objects and
// behaviours switch on and off, the first-frame call, the per-frame passes, destruction.
class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}

    // While suspended (a scene is being built) objects and components are wired without hooks;
    // resuming does not catch up by itself: call activateTree on each new root.
    void suspend() { ++suspended_; }
    void resume() { --suspended_; }
    bool suspended() const { return suspended_ > 0; }

    // `top`'s own flag or parent changed: recompute the subtree's flags and run the hooks.
    void hierarchyChanged(GameObject& top);
    // Creates and enables everything active in a subtree that has just appeared.
    void activateTree(GameObject& root);
    void componentAttached(Behaviour& b);
    void enabledChanged(Behaviour& b);
    // A behaviour about to be freed: its hooks (onDisable if live, then onDestroy), then the
    // frames of its routines. The caller frees it afterwards.
    void destroyComponent(Behaviour& b);
    // Objects about to be freed: every behaviour's onDisable first, then every onDestroy, then the
    // frames of their routines. From the first hook on, nothing in them can be switched on again
    // and nothing new is made under them. The caller frees them afterwards.
    void teardown(const std::vector<GameObject*>& objects);

    void runStarts();
    void runUpdate();
    void runLateUpdate();
    void runFixedUpdate();

    std::size_t updateCount() const { return update_.size(); }

private:
    void destroying(Behaviour& b);
    void create(Behaviour& b);
    void enableLive(Behaviour& b);
    void disableLive(Behaviour& b);
    void joinLists(Behaviour& b);
    void leaveLists(Behaviour& b);
    void activateObject(GameObject& o);
    void deactivateObject(GameObject& o);

    Scheduler& scheduler_;
    int suspended_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    DispatchList update_{0};
    DispatchList lateUpdate_{1};
    DispatchList fixedUpdate_{2};
};

} // namespace engine
