/*
 * Turns changes of state into hook calls. A behaviour is created, then enabled, then waits in
 * pendingStarts_ until runStarts() calls onStart and adds it to the dispatch lists its hooks_
 * select. Disabling removes it from them, and a later enable rejoins directly. Flags such as
 * created_, live_ and started_ change before the matching hook runs, so a hook that calls back in
 * finds that step already taken.
 */
#include "platform/core/Lifecycle.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"

namespace engine {

// Works in two phases: all flags in the subtree are settled first, then hooks run, so a hook never
// sees a half-updated subtree and cannot disturb the walk.
void Lifecycle::hierarchyChanged(GameObject& top) {
    std::vector<GameObject*> on;
    std::vector<GameObject*> off;
    // An object whose flag did not change has an unchanged subtree too.
    struct Walker {
        std::vector<GameObject*>& on;
        std::vector<GameObject*>& off;
        void walk(GameObject& o, bool parentActive) {
            const bool now = parentActive && o.activeSelf_;
            if (now == o.activeInHierarchy_) {
                return;
            }
            o.activeInHierarchy_ = now;
            (now ? on : off).push_back(&o);
            for (const auto& child : o.children_) {
                walk(*child, now);
            }
        }
    };
    Walker walker{on, off};
    walker.walk(top, top.parent_ == nullptr || top.parent_->activeInHierarchy_);
    // The flags above are kept right even while suspended; activateTree() later relies on them.
    if (suspended()) {
        return;
    }
    for (GameObject* o : off) {
        // An earlier hook may have switched this object back on. That nested change ran its own
        // hooks, so the outdated entry is skipped; the loop below does likewise.
        if (!o->activeInHierarchy_) {
            deactivateObject(*o);
        }
    }
    for (GameObject* o : on) {
        if (o->activeInHierarchy_) {
            activateObject(*o);
        }
    }
}

void Lifecycle::activateTree(GameObject& root) {
    if (suspended() || !root.activeInHierarchy_) {
        return;
    }
    std::vector<GameObject*> subtree;
    root.collectSubtree(subtree);
    for (GameObject* o : subtree) {
        if (o->activeInHierarchy_) {
            activateObject(*o);
        }
    }
}

// Each component is created and enabled before the next is looked at, so the first one's onEnable
// runs before the second one's onCreate. The loop conditions are tested again each round because a
// hook may switch the object off.
void Lifecycle::activateObject(GameObject& o) {
    // By index: a hook may add components to this very object.
    for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_ && !o.dying_; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
            create(*b);
            enableLive(*b);
        }
    }
}

void Lifecycle::deactivateObject(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size() && !o.activeInHierarchy_; ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(o.components_[i].get())) {
            // Switching an object off stops its routines; disabling just the behaviour, through
            // enabledChanged(), does not.
            scheduler_.stopAll(*b);
            disableLive(*b);
        }
    }
}

void Lifecycle::componentAttached(Behaviour& b) {
    if (suspended() || !b.gameObject().activeInHierarchy_ || b.gameObject().dying_) {
        return;
    }
    create(b);
    enableLive(b);
}

void Lifecycle::enabledChanged(Behaviour& b) {
    if (suspended()) {
        return;
    }
    if (b.enabled_) {
        // On an inactive object this does nothing, but enabled_ stays set and activateObject()
        // acts on it later.
        enableLive(b);
    } else {
        disableLive(b);
    }
}

void Lifecycle::destroying(Behaviour& b) {
    if (b.destroyed_) {
        return;
    }
    b.dying_ = true;
    scheduler_.stopAll(b);
    disableLive(b);
    b.destroyed_ = true;
    // A behaviour whose object was never active had no onCreate, so it gets no onDestroy either.
    if (b.created_) {
        b.onDestroy();
    }
    // Stops routines that onDisable or onDestroy may have begun after the first stop.
    scheduler_.stopAll(b);
}

void Lifecycle::destroyComponent(Behaviour& b) {
    destroying(b);
    scheduler_.sweep();
}

void Lifecycle::teardown(const std::vector<GameObject*>& objects) {
    // Everything is marked before the first hook, so no hook can revive an object later in the
    // list.
    for (GameObject* o : objects) {
        o->destroyRequested_ = true;
        o->dying_ = true;
    }
    for (GameObject* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
                b->dying_ = true;
                scheduler_.stopAll(*b);
                disableLive(*b);
            }
        }
    }
    for (GameObject* o : objects) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[i].get())) {
                // The disable inside finds live_ already false, so onDisable does not run twice.
                destroying(*b);
            }
        }
    }
    // Routine locals may still touch their behaviours from their destructors.
    scheduler_.sweep();
}

void Lifecycle::create(Behaviour& b) {
    if (b.created_ || b.dying_ || b.gameObject().dying_) {
        return;
    }
    b.created_ = true;
    b.onCreate();
}

void Lifecycle::enableLive(Behaviour& b) {
    if (b.live_ || !b.enabled_ || b.dying_ || b.gameObject().dying_ || !b.gameObject().activeInHierarchy_) {
        return;
    }
    b.live_ = true;
    b.onEnable();
    // onEnable may have disabled the behaviour again; going on would list one that is off.
    if (!b.live_) {
        return;
    }
    if (b.started_) {
        joinLists(b);
    } else if (!b.startPending_) {
        // The mark outlasts a disable, so enabling, disabling and enabling again before
        // runStarts() leaves one entry and one onStart.
        b.startPending_ = true;
        pendingStarts_.emplace_back(&b);
    }
}

void Lifecycle::disableLive(Behaviour& b) {
    if (!b.live_) {
        return;
    }
    b.live_ = false;
    leaveLists(b);
    b.onDisable();
}

void Lifecycle::joinLists(Behaviour& b) {
    if (b.hooks_ & Behaviour::UpdateHook) update_.add(b);
    if (b.hooks_ & Behaviour::LateUpdateHook) lateUpdate_.add(b);
    if (b.hooks_ & Behaviour::FixedUpdateHook) fixedUpdate_.add(b);
}

// Asks all three lists without checking hooks_, even for a behaviour disabled before its start, so
// remove() must accept one that is not listed.
void Lifecycle::leaveLists(Behaviour& b) {
    update_.remove(b);
    lateUpdate_.remove(b);
    fixedUpdate_.remove(b);
}

void Lifecycle::runStarts() {
    // A start may enable others; they start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        // Empty if the behaviour was freed while it waited.
        Behaviour* b = pendingStarts_[i].get();
        if (b == nullptr) {
            continue;
        }
        b->startPending_ = false;
        // One that is off now loses its place, but with startPending_ cleared its next enable
        // queues it again.
        if (!b->live_ || b->started_) {
            continue;
        }
        b->started_ = true;
        b->onStart();
        // Joins only after onStart, and only if onStart left it on. As the engine runs starts
        // before updates, its first onUpdate comes in the same frame.
        if (b->live_) {
            joinLists(*b);
        }
    }
    pendingStarts_.clear();
}

void Lifecycle::runUpdate() {
    update_.forEach([](Behaviour& b) { b.onUpdate(); });
}

void Lifecycle::runLateUpdate() {
    lateUpdate_.forEach([](Behaviour& b) { b.onLateUpdate(); });
}

void Lifecycle::runFixedUpdate() {
    fixedUpdate_.forEach([](Behaviour& b) { b.onFixedUpdate(); });
}

} // namespace engine
