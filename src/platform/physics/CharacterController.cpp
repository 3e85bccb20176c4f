/*
 * Moves an upright capsule on request instead of by simulation. Each move() builds a
 * CharacterMotor from the registry, the collider's entry and the current skin and slope settings,
 * adds the resulting displacement to the transform, and stores contact flags, grounded state and
 * velocity for later reads. Without an entry nothing moves. Changing the dimensions rebuilds the
 * registered shape.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/bullet/CharacterMotor.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/ColliderRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

CharacterController::CharacterController(float height, float radius, Vec3 center)
    : Collider(center), height_(height), radius_(radius) {}

void CharacterController::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CharacterController::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

// Needs no shapeChanged(): move() hands the limit to a fresh motor, so the next move uses it.
void CharacterController::setSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f); }

void CharacterController::setSkinWidth(float metres) { skinWidth_ = std::max(metres, 0.001f); }

ColliderShape CharacterController::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    return s;
}

// Does not call Collider::setTrigger(), so trigger_ stays false.
void CharacterController::setTrigger(bool trigger) {
    if (trigger) {
        Log::warning("character controller on \"" + gameObject().name() + "\" cannot be a trigger; it stays solid");
    }
}

unsigned CharacterController::move(Vec3 motion) {
    ColliderEntry* self = entry();
    if (self == nullptr) {
        // Warns once per controller, since move() may be called every frame.
        if (!warnedOutsideWorld_) {
            warnedOutsideWorld_ = true;
            Log::warning("character controller on \"" + gameObject().name() +
                         "\" is not in a physics world (switched off, or no world); it does not move");
        }
        return None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::warning("character controller on \"" + gameObject().name() + "\" asked to move by a non-finite amount; ignored");
        return None;
    }
    CharacterMotor motor(self->registry->bullet(), self->registry->ignored(), *self, skinWidth_, slopeLimit_);
    const CharacterMotor::Result result = motor.move(motion);
    transform().setPosition(transform().position() + result.displacement);
    flags_ = result.flags;
    grounded_ = result.grounded;
    noteDisplacement(result.displacement);
    return flags_;
}

void CharacterController::noteDisplacement(Vec3 displacement) {
    const Time& clock = time();
    // The first move of a frame restarts the sum, so several moves add up: 0.1 m twice in a 0.02 s
    // frame gives 0.2 / 0.02 = 10 m/s.
    if (clock.frameCount() != frame_) {
        frame_ = clock.frameCount();
        frameDisplacement_ = Vec3::zero();
    }
    frameDisplacement_ += displacement;
    const float dt = clock.deltaTime();
    // A zero deltaTime gives zero velocity instead of a division by zero.
    velocity_ = dt > 0.0f ? frameDisplacement_ / dt : Vec3::zero();
}

} // namespace engine
