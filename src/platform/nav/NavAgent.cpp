#include "platform/nav/NavAgent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Quat.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <cmath>

namespace engine::nav {

namespace {

Vec3 flat(Vec3 v) {
    return {v.x, 0, v.z};
}

float flatDistance(Vec3 a, Vec3 b) {
    return flat(b - a).length();
}

} // namespace

NavAgent::NavAgent(const NavAgent& other)
    : Behaviour(other), speed_(other.speed_), acceleration_(other.acceleration_),
      stoppingDistance_(other.stoppingDistance_), angularSpeed_(other.angularSpeed_), radius_(other.radius_),
      updateRotation_(other.updateRotation_), stopped_(other.stopped_) {}

void NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
    if (!hasDestination_ || !hasPath_) {
        repathWanted_ = true;
    }
    hasDestination_ = true;
}

void NavAgent::resetPath() {
    hasDestination_ = false;
    arrived_ = false;
    hasPath_ = false;
    partial_ = false;
    repathWanted_ = false;
    corners_.clear();
}

void NavAgent::setSpeed(float metresPerSecond) {
    speed_ = std::max(metresPerSecond, 0.0f);
}

void NavAgent::setAcceleration(float metresPerSecondSquared) {
    acceleration_ = std::max(metresPerSecondSquared, 0.0f);
}

void NavAgent::setStoppingDistance(float metres) {
    stoppingDistance_ = std::max(metres, 0.0f);
}

void NavAgent::setAngularSpeed(float degreesPerSecond) {
    angularSpeed_ = std::max(degreesPerSecond, 0.0f);
}

void NavAgent::setRadius(float metres) {
    radius_ = std::max(metres, 0.0f);
}

void NavAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        velocity_ = Vec3::zero();
    }
}

float NavAgent::remainingDistance() const {
    if (!hasDestination_) {
        return 0.0f;
    }
    const Vec3 here = transform().position();
    if (!hasPath_) {
        return flatDistance(here, destination_);
    }
    float total = 0;
    Vec3 from = here;
    for (const Vec3& corner : corners_) {
        total += flatDistance(from, corner);
        from = corner;
    }
    return total;
}

bool NavAgent::warp(Vec3 position) {
    NavWorld* w = world();
    const NavGrid& grid = w->grid();
    const std::optional<int> cell = grid.nearestWalkable(position, std::max(grid.width(), grid.depth()));
    if (cell) {
        const std::optional<int> under = grid.cellAt(position);
        Vec3 p = under == cell ? position : grid.centre(*cell);
        p.y = grid.groundHeight(p);
        transform().setPosition(p);
    } else {
        // No ground at all: open space, where any place will do.
        transform().setPosition(position);
    }
    velocity_ = Vec3::zero();
    hasPath_ = false;
    corners_.clear();
    repathWanted_ = hasDestination_;
    return cell.has_value();
}

NavWorld* NavAgent::world() {
    if (NavWorld* w = world_.get()) {
        return w;
    }
    NavWorld& w = NavWorld::ensureIn(gameObject().scene());
    w.join(*this);
    world_ = Ref<NavWorld>(w);
    return &w;
}

void NavAgent::onStart() {
    NavWorld& w = *world();
    gridVersion_ = w.gridVersion();
    // Stand on the ground from the first frame on.
    Vec3 p = transform().position();
    const NavGrid& grid = w.grid();
    if (const std::optional<int> cell = grid.cellAt(p); cell && grid.walkable(*cell)) {
        p.y = grid.groundHeight(p);
        transform().setPosition(p);
    }
}

void NavAgent::onDisable() {
    velocity_ = Vec3::zero();
}

void NavAgent::onUpdate() {
    const float dt = time().deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    NavWorld& w = *world();
    refreshPath(w);
    if (stopped_) {
        velocity_ = Vec3::zero();
        return;
    }
    if (hasPath_) {
        advanceCorners(w);
    }
    walk(w, dt);
    keepApart(w);
    turn(dt);
}

void NavAgent::refreshPath(NavWorld& w) {
    if (w.gridVersion() != gridVersion_) {
        gridVersion_ = w.gridVersion();
        hasPath_ = false;
        repathWanted_ = hasDestination_;
    }
    if (hasDestination_ && !repathWanted_ && hasPath_) {
        followDestinationMove(w);
    }
    if (repathWanted_ && hasDestination_ && w.takeSearch()) {
        plan(w);
    }
}

void NavAgent::walk(NavWorld& w, float dt) {
    if (hasPath_ && remainingDistance() <= stoppingDistance_ + 1e-4f) {
        arrived_ = true;
    }
    Vec3 change = steer() - velocity_;
    const float most = acceleration_ * dt;
    if (change.length() > most) {
        change = change.normalized() * most;
    }
    velocity_ += change;
    Vec3 step = velocity_ * dt;
    if (hasPath_ && corners_.size() == 1 && step.length() >= flatDistance(transform().position(), corners_.front())) {
        // It would pass its end this frame: it arrives and stands.
        step = flat(corners_.front() - transform().position());
        velocity_ = Vec3::zero();
    }
    move(w, step);
}

void NavAgent::plan(NavWorld& w) {
    const NavPath path = w.findPath(transform().position(), destination_);
    if (flatDistance(plannedFor_, destination_) > 1e-3f) {
        arrived_ = false;
    }
    plannedFor_ = destination_;
    repathWanted_ = false;
    hasPath_ = path.found;
    partial_ = path.partial;
    corners_ = path.corners;
}

void NavAgent::followDestinationMove(NavWorld& w) {
    if (destination_ == plannedFor_) {
        return;
    }
    const NavGrid& grid = w.grid();
    const float tolerance = std::max(2.0f * grid.cellSize(), 0.5f);
    if (flatDistance(destination_, plannedFor_) > tolerance) {
        repathWanted_ = true;
        return;
    }
    if (partial_) {
        // Its end is the reachable cell nearest the goal, which a small move hardly shifts.
        return;
    }
    // A small move bends the path's last leg, as long as that leg stays clear.
    const Vec3 from = corners_.size() > 1 ? corners_[corners_.size() - 2] : transform().position();
    Vec3 end = destination_;
    const std::optional<int> cell = grid.cellAt(end);
    if (!cell || !grid.walkable(*cell) || !grid.clearLine(from, end)) {
        repathWanted_ = true;
        return;
    }
    end.y = grid.groundHeight(end);
    if (corners_.empty()) {
        corners_.push_back(end);
    } else {
        corners_.back() = end;
    }
    plannedFor_ = destination_;
    arrived_ = false;
}

void NavAgent::advanceCorners(NavWorld& w) {
    const NavGrid& grid = w.grid();
    const Vec3 here = transform().position();
    const float reach = std::max(0.25f * grid.cellSize(), 0.05f);
    while (corners_.size() > 1 && flatDistance(here, corners_.front()) <= reach) {
        corners_.erase(corners_.begin());
    }
    // Cuts the corner once the next one is in sight (it may have swung wide of this one).
    if (corners_.size() > 1 && grid.clearLine(here, corners_[1])) {
        corners_.erase(corners_.begin());
    }
}

Vec3 NavAgent::steer() const {
    if (!hasPath_ || corners_.empty()) {
        return Vec3::zero();
    }
    const float remaining = remainingDistance();
    // Once there, a nudge from a neighbour within its radius does not send it back.
    const float slack = arrived_ ? radius_ : 0.0f;
    if (remaining <= stoppingDistance_ + slack + 1e-4f) {
        return Vec3::zero();
    }
    // Brakes so as to come to rest at the stopping distance.
    const float toStop = remaining - stoppingDistance_;
    const float braking = std::sqrt(2.0f * std::max(acceleration_, 0.01f) * toStop);
    const Vec3 direction = flat(corners_.front() - transform().position()).normalized();
    return direction * std::min(speed_, braking);
}

void NavAgent::keepApart(NavWorld& w) {
    // After its own step it moves out of whomever it overlaps: all the way out of one that
    // stands still, half way out of one that walks too (which does the other half). Others are
    // where they stood at the frame's start.
    Vec3 push;
    const Vec3 here = transform().position();
    bool listedFirst = true;
    bool blockedByStill = false;
    for (const NavWorld::Neighbour& other : w.neighbours()) {
        if (other.agent == this) {
            listedFirst = false;
            continue;
        }
        const Vec3 away = flat(here - other.position);
        const float reach = radius_ + other.radius;
        const float d2 = away.sqrLength();
        if (d2 >= reach * reach) {
            continue;
        }
        const float d = std::sqrt(d2);
        // Agents on the same spot part along x, the one listed first to the left.
        const Vec3 direction = d > 1e-4f ? away / d : Vec3{listedFirst ? -1.0f : 1.0f, 0, 0};
        push += direction * (reach - d) * (other.walks ? 0.5f : 1.0f);
        blockedByStill = blockedByStill || !other.walks;
    }
    if (push.sqrLength() < 1e-12f) {
        return;
    }
    move(w, push);
    // It no longer presses on: what of its velocity went into the others is gone.
    const Vec3 n = push.normalized();
    const float into = std::min(velocity_.dot(n), 0.0f);
    velocity_ -= n * into;
    if (blockedByStill && into < 0.0f) {
        // Head-on into one that stands (a gorilla punching, one switched off), it would wait
        // behind it for ever: what went into it turns sideways, so it walks round instead.
        Vec3 side{-n.z, 0, n.x};
        if (velocity_.dot(side) < 0.0f) {
            side = side * -1.0f;
        }
        velocity_ += side * -into;
    }
}

void NavAgent::move(NavWorld& w, Vec3 step) {
    const NavGrid& grid = w.grid();
    const Vec3 here = transform().position();
    const std::optional<int> cell = grid.cellAt(here);
    const bool onGround = cell && grid.walkable(*cell);
    auto fits = [&](Vec3 to) { return !onGround || grid.clearLine(here, to); };
    Vec3 to = here + flat(step);
    if (!fits(to)) {
        // Slides along what it meets, keeping the part of its velocity that still fits.
        const Vec3 alongX = here + Vec3{step.x, 0, 0};
        const Vec3 alongZ = here + Vec3{0, 0, step.z};
        if (std::abs(step.x) >= std::abs(step.z) && fits(alongX)) {
            to = alongX;
            velocity_.z = 0;
        } else if (fits(alongZ)) {
            to = alongZ;
            velocity_.x = 0;
        } else if (fits(alongX)) {
            to = alongX;
            velocity_.z = 0;
        } else {
            to = here;
            velocity_ = Vec3::zero();
        }
        if (hasPath_ && !corners_.empty() && !grid.clearLine(to, corners_.front())) {
            repathWanted_ = hasDestination_;
        }
    }
    if (const std::optional<int> at = grid.cellAt(to); at && grid.walkable(*at)) {
        to.y = grid.groundHeight(to);
    }
    transform().setPosition(to);
}

void NavAgent::turn(float dt) {
    const Vec3 heading = flat(velocity_);
    if (!updateRotation_ || heading.length() < 0.05f) {
        return;
    }
    const Quat current = transform().rotation();
    const Quat wanted = Quat::lookRotation(heading.normalized());
    const float angle = Quat::angle(current, wanted);
    const float most = angularSpeed_ * dt;
    transform().setRotation(angle <= most ? wanted : Quat::slerp(current, wanted, most / angle));
}

} // namespace engine::nav
