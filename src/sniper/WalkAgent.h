#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

namespace vantrel {

// The walking part of a navigation agent as the enemy movers use it: a destination, a top speed,
// an acceleration and an on/off switch. It walks straight over the ground plane, through the
// object's character controller when it has one, and stops within `stoppingDistance`. It stands
// in for the path-finding agent of the platform layer, which offers the same four controls.
class WalkAgent : public engine::Behaviour {
public:
    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.1f;

    void setDestination(engine::Vec3 destination);
    engine::Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Off: holds still and keeps its destination.
    void setOn(bool on);
    bool on() const { return on_; }
    float currentSpeed() const { return currentSpeed_; }

    void onUpdate() override;

private:
    engine::Vec3 destination_;
    bool hasDestination_ = false;
    bool on_ = true;
    float currentSpeed_ = 0;
};

} // namespace vantrel
