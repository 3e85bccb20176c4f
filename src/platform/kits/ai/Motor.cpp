#include "platform/kits/ai/Motor.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Scene.h"
#include "platform/kits/ai/Waypoints.h"

#include <algorithm>
#include <cmath>

namespace engine::ai {

void Motor::die() {
    if (state_ == State::Dead) {
        return;
    }
    state_ = State::Dead;
    // Lay the body down where it stands.
    transform().rotate({-90.0f, 0.0f, 0.0f});
}

void Motor::onHealthChanged(float, float) {
    // A hit makes the enemy turn on the player at once.
    if (state_ == State::Patrol) {
        state_ = State::Engage;
    }
}

void Motor::onUpdate() {
    if (state_ == State::Dead) {
        return;
    }
    const float dt = time().deltaTime();
    if (!target) {
        target = engine().activeScene().findWithTag("Player");
    }
    GameObject* who = target.get();
    if (who != nullptr && who->activeInHierarchy() && (state_ == State::Engage || seesTarget(*who))) {
        state_ = State::Engage;
        engage(*who, dt);
        return;
    }
    state_ = State::Patrol;
    patrol(dt);
}

bool Motor::seesTarget(const GameObject& who) const {
    const Vec3 to = who.transform().position() - transform().position();
    if (to.length() > sightRange) {
        return false;
    }
    const float off = std::fabs(math::signedHorizontalAngle(transform().forward(), transform().position(),
                                                            who.transform().position()));
    return off <= fieldOfView * 0.5f;
}

void Motor::engage(GameObject& who, float dt) {
    turnTowards(who.transform().position(), dt);
    if (who.transform().position().distance(transform().position()) > sightRange * 1.5f) {
        state_ = State::Patrol;  // lost them
        return;
    }
    fireCooldown_ -= dt;
    if (fireCooldown_ > 0.0f) {
        return;
    }
    fireCooldown_ = fireInterval;
    ++shotsFired_;
    if (random().value() < hitChance) {
        who.sendMessage("Damage", damagePerShot);
    }
}

void Motor::patrol(float dt) {
    const Waypoints* route = gameObject().getComponent<Waypoints>();
    const WaypointList* list = route != nullptr ? route->list.get() : nullptr;
    if (list == nullptr) {
        return;
    }
    const std::vector<Vec3> points = list->points();
    if (points.empty()) {
        return;
    }
    nextWaypoint_ %= points.size();
    Vec3 goal = points[nextWaypoint_];
    Vec3 here = transform().position();
    goal.y = here.y;
    const Vec3 to = goal - here;
    if (to.length() <= waypointReach) {
        nextWaypoint_ = (nextWaypoint_ + 1) % points.size();
        return;
    }
    turnTowards(goal, dt);
    const float stepLength = std::min(walkSpeed * dt, to.length());
    transform().setPosition(here + to.normalized() * stepLength);
}

void Motor::turnTowards(Vec3 point, float dt) {
    Vec3 flat = point - transform().position();
    flat.y = 0;
    if (flat.sqrLength() < 1e-8f) {
        return;
    }
    const Quat goal = Quat::lookRotation(flat);
    const Quat now = transform().rotation();
    const float angle = Quat::angle(now, goal);
    if (angle < 1e-3f) {
        return;
    }
    const float t = std::min(1.0f, turnSpeed * dt / angle);
    transform().setRotation(Quat::slerp(now, goal, t));
}

} // namespace engine::ai
