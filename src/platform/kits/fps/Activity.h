#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::fps {

// One state of the player (running, reloading, zooming, ...). Components ask it to start or
// stop; the components that own the rule behind a state register conditions that may refuse,
// and anyone may listen for the start and the stop. Conditions and listeners belong to the
// component that added them and are dropped once it is gone.
//
// Starting an active state is refused; so is stopping an inactive one. A start carries an int
// argument (the slot of set-weapon); conditions see the one asked for, and argument() keeps the
// one of the last successful start.
class Activity {
public:
    using StartCondition = std::function<bool(int argument)>;
    using StopCondition = std::function<bool()>;
    using Listener = std::function<void()>;

    explicit Activity(std::string name = {}) : name_(std::move(name)) {}
    // A copy keeps the state, not the wiring (see Signal).
    Activity(const Activity& other) : name_(other.name_), active_(other.active_), argument_(other.argument_) {}
    Activity& operator=(const Activity&) = delete;

    const std::string& name() const { return name_; }
    bool active() const { return active_; }
    int argument() const { return argument_; }

    bool tryStart(int argument = 0);
    bool tryStop();

    void addStartCondition(Behaviour& owner, StartCondition condition);
    void addStartCondition(Behaviour& owner, std::function<bool()> condition);
    void addStopCondition(Behaviour& owner, StopCondition condition);
    void addStartListener(Behaviour& owner, Listener listener) { started_.connect(owner, std::move(listener)); }
    void addStopListener(Behaviour& owner, Listener listener) { stopped_.connect(owner, std::move(listener)); }
    // Everything `owner` added.
    void removeAll(const Behaviour& owner);

    std::size_t listenerCount() const { return started_.connectionCount() + stopped_.connectionCount(); }

private:
    template <class F>
    struct Condition {
        Ref<Behaviour> owner;
        F test;
    };
    template <class F, class... A>
    static bool allow(std::vector<Condition<F>>& conditions, A... args);

    std::string name_;
    bool active_ = false;
    int argument_ = 0;
    std::vector<Condition<StartCondition>> startConditions_;
    std::vector<Condition<StopCondition>> stopConditions_;
    Signal<> started_;
    Signal<> stopped_;
};

} // namespace engine::fps
