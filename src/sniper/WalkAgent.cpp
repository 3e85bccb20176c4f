/*
 * Walks its object toward a stored destination on each update, gaining speed up to a cap and
 * dropping to zero at once on arrival or when switched off.
 */
#include "sniper/WalkAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>

namespace vantrel {

void WalkAgent::setDestination(engine::Vec3 destination) {
    destination_ = destination;
    hasDestination_ = true;
}

void WalkAgent::setOn(bool on) {
    on_ = on;
    if (!on) {
        currentSpeed_ = 0;
    }
}

void WalkAgent::onUpdate() {
    if (!on_ || !hasDestination_) {
        return;
    }
    const float dt = time().deltaTime();
    engine::Vec3 way = destination_ - transform().position();
    // Height is ignored, so distance and step are both horizontal.
    way.y = 0;
    const float left = way.length();
    if (left <= stoppingDistance) {
        currentSpeed_ = 0;
        return;
    }
    currentSpeed_ = std::min(speed, currentSpeed_ + acceleration * dt);
    // Capping at left prevents overshoot: at speed 3.5 and dt 0.1 a step is 0.35, but with 0.2
    // left it is 0.2.
    const engine::Vec3 step = way * (std::min(currentSpeed_ * dt, left) / left);
    if (auto* controller = gameObject().getComponent<engine::CharacterController>()) {
        controller->move(step);
    } else {
        transform().translate(step);
    }
}

} // namespace vantrel
