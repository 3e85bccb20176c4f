/*
 * Makes a character wander: think() draws a goal, a state and the number of frames until the next
 * decision, and onUpdate() carries them out. With a NavAgent, steerAgent() hands the walking to
 * it; without one, onUpdate() turns, moves and drops the character itself. Death and hits are read
 * from the DamageManager on the same object, and either stops the walk on both paths.
 */
#include "sniper/Enemy.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "sniper/DamageManager.h"

#include <algorithm>

namespace vantrel {

void Enemy::onCreate() {
    if (!Myself) {
        Myself = &gameObject();
    }
    controller_ = gameObject().getComponent<engine::CharacterController>();
    agent_ = gameObject().getComponent<engine::nav::NavAgent>();
    fade(IdlePose);
}

bool Enemy::dead() const { return record_ && record_->isDead; }
bool Enemy::hit() const { return record_ && record_->isHit; }

void Enemy::think() {
    engine::Random& draw = random();
    // The goal is a point around the world's origin, not around the character.
    targetPosition = {static_cast<float>(draw.range(-goalRange, goalRange)), 0,
                      static_cast<float>(draw.range(-goalRange, goalRange))};
    timethink = draw.range(thinkMin, thinkMax);
    state_ = draw.range(0, 2);
}

bool Enemy::probeGround() const {
    const auto* shape = gameObject().getComponent<engine::Collider>();
    if (shape == nullptr) {
        return false;
    }
    // The controller's own answer is taken first. Failing that, a ray goes down from the
    // collider's centre, so DistanceToGround is measured from there and not from the feet; 0.1 is
    // added as slack.
    if (controller_ && controller_->isGrounded()) {
        return true;
    }
    const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine());
    if (world == nullptr) {
        return false;
    }
    const engine::Vec3 centre = transform().transformPoint(shape->center());
    return world->raycast(centre, engine::Vec3::down(), DistanceToGround + 0.1f).has_value();
}

void Enemy::onUpdate() {
    // Looked up until found, so a DamageManager added after onCreate() still counts; until then
    // dead() and hit() are false.
    if (!record_) {
        record_ = gameObject().getComponent<DamageManager>();
    }
    if (timethink <= 0) {
        think();
    } else {
        --timethink;  // frames, not seconds
    }
    if (agent_) {
        steerAgent(*agent_);
        return;
    }
    grounded_ = probeGround();
    const float dt = time().deltaTime();
    const engine::Vec3 here = transform().position();
    // Levels the goal with the character, so that turning and running stay horizontal.
    targetPosition.y = here.y;
    const engine::Vec3 toGoal = targetPosition - here;
    // A goal exactly underfoot gives a zero vector, which has no direction to turn to.
    if (!dead() && toGoal.sqrLength() > 0) {
        transform().setRotation(engine::Quat::slerp(transform().rotation(), engine::Quat::lookRotation(toGoal),
                                                    turnRate * dt));
    }
    if (dead() || hit()) {
        moveDirection_ = engine::Vec3::zero();
    } else if (state_ == 0) {
        fade(RunPose);
        moveDirection_ = engine::Vec3::lerp(moveDirection_, toGoal.normalized(), dt * Slip);
    } else {
        fade(IdlePose);
        moveDirection_ = engine::Vec3::zero();
    }
    // Written after the choice above, so a dead, hit or idle character still falls. The whole
    // vector is multiplied by Speed next, which makes the real fall speed fallVelocity_ * Speed.
    moveDirection_.y = fallVelocity_;
    const engine::Vec3 motion = moveDirection_ * Speed * dt;
    if (controller_) {
        controller_->move(motion);
    } else {
        transform().translate(motion);
    }
    if (!grounded_) {
        fallVelocity_ += GravityMult * gravity * dt;
    }
}

void Enemy::steerAgent(engine::nav::NavAgent& agent) {
    // The agent keeps it on the ground and turns it the way it walks.
    grounded_ = true;
    if (dead() || hit()) {
        agent.setEnabled(false);
        moveDirection_ = engine::Vec3::zero();
        return;
    }
    if (state_ == 0) {
        fade(RunPose);
        agent.setSpeed(Speed);
        // Its straight walk turns to a new heading in about 1 / Slip seconds.
        agent.setAcceleration(Speed * Slip);
        agent.setStopped(false);
        // The destination is set only when it differs, not again on each frame of the same walk.
        if (!(agent.destination() == targetPosition)) {
            agent.setDestination(targetPosition);
        }
    } else {
        fade(IdlePose);
        agent.setStopped(true);
    }
    // Kept as a fraction of Speed, like the direction on the other path: a velocity of 1 at Speed
    // 2 gives 0.5. The lower bound avoids a division by zero.
    moveDirection_ = agent.velocity() / std::max(Speed, 1e-3f);
}

void Enemy::fade(const std::string& clip) {
    engine::ClipPlayer* anim = Myself ? DamageManager::animationOf(*Myself) : nullptr;
    // Called every frame with the same pose, so a fade starts only when the clip changes;
    // otherwise it would keep restarting.
    if (anim != nullptr && anim->hasClip(clip) && anim->currentClip() != clip) {
        anim->crossFade(clip, DamageManager::fadeSeconds);
    }
}

} // namespace vantrel
