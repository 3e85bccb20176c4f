#pragma once

#include "platform/core/BehaviourTable.h"
#include "platform/core/Component.h"
#include "platform/core/Contact.h"
#include "platform/core/Messages.h"
#include "platform/core/Routine.h"
#include "platform/core/Scheduler.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Time;
class Random;

// The base of every behaviour. The engine calls the hooks in this order over an object's life:
// onCreate (once, when the object is first active), onEnable, onStart (once, before the first
// per-frame call), onUpdate, onLateUpdate, onFixedUpdate, onTriggerEnter / onCollisionEnter,
// onDisable, onDestroy. A class is put on the per-frame lists only for the per-frame hooks it
// overrides, so a behaviour without them costs nothing per frame.
class Behaviour : public Component {
public:
    Behaviour() : handle_(BehaviourTable::add(*this)) {}
    Behaviour(const Behaviour& other)
        : Component(other), enabled_(other.enabled_), hooks_(other.hooks_), messages_(other.messages_),
          handle_(BehaviourTable::add(*this)) {}
    ~Behaviour() override { BehaviourTable::remove(handle_); }

    bool enabled() const { return enabled_; }
    // A behaviour whose destruction is under way can no longer be enabled.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Timed routines; all of them stop when the object is switched off or destroyed (not when
    // only this behaviour is disabled).
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    // Calls `call` after `delay` seconds of scaled time.
    RoutineId invoke(std::function<void()> call, float delay);
    // Calls `call` after `delay` seconds (0: on the next frame), then every `interval` seconds.
    RoutineId invokeRepeating(std::function<void()> call, float delay, float interval);

    Time& time() const;
    Random& random() const;

    enum Hook : std::uint8_t { UpdateHook = 1, LateUpdateHook = 2, FixedUpdateHook = 4 };
    std::uint8_t hooks() const { return hooks_; }
    const MessageTable* messageTable() const { return messages_; }

    template <class T>
    static constexpr std::uint8_t hooksOf() {
        std::uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>) mask |= UpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), void (Behaviour::*)()>) mask |= LateUpdateHook;
        if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), void (Behaviour::*)()>) mask |= FixedUpdateHook;
        return mask;
    }

private:
    friend class DispatchList;
    friend class GameObject;
    friend class Lifecycle;
    friend class Scheduler;

    // Small fields first, packed, so they share the padding at the end of Component: a per-frame
    // pass walks these objects.
    bool enabled_ = true;
    std::uint8_t hooks_ = 0;
    // Engine bookkeeping, never copied.
    bool created_ : 1 = false;
    bool live_ : 1 = false;       // onEnable has run and onDisable has not
    bool started_ : 1 = false;
    bool startPending_ : 1 = false;
    bool dying_ : 1 = false;      // its destruction is under way: nothing switches it on again
    bool destroyed_ : 1 = false;  // onDestroy has had its turn

    const MessageTable* messages_ = nullptr;
    Handle handle_;
    std::uint32_t firstRoutine_ = 0xffffffffu;  // the scheduler's chain of its routines
    int slots_[3] = {-1, -1, -1};               // places in the dispatch lists
};

} // namespace engine
