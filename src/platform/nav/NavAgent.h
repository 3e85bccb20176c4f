#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <cstdint>
#include <vector>

namespace engine::nav {

class NavWorld;

// Walks its object over the scene's navigation grid (NavWorld) to a destination: plans a path
// around the static obstacles, follows it at `speed`, changing velocity by at most
// `acceleration` per second, keeps to the ground's height, stops within `stoppingDistance` of
// the end and keeps clear of other agents. A destination it cannot reach is replaced by the
// reachable cell nearest to it.
//
// On/off is the behaviour's enabled flag: switched off, it stops at once and holds its place
// (other agents still keep clear of it); switched on, it walks on to its destination.
// Stopped (setStopped) keeps its destination and path but stands still.
class NavAgent : public Behaviour {
public:
    NavAgent() = default;
    // A copy has the settings, not the original's destination or path.
    NavAgent(const NavAgent& other);

    void setDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    // Forgets destination and path; the agent brakes to a stand.
    void resetPath();

    float speed() const { return speed_; }
    void setSpeed(float metresPerSecond);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float metresPerSecondSquared);
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float metres);
    // Degrees per second it turns its object towards where it walks (when updateRotation).
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float degreesPerSecond);
    bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool update) { updateRotation_ = update; }
    // How close other agents may come before they push apart.
    float radius() const { return radius_; }
    void setRadius(float metres);

    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);

    // Along the path from where it stands to its end; 0 without a destination.
    float remainingDistance() const;
    // Has a destination it has not yet reached (it stands once there, or without one).
    bool onItsWay() const { return hasDestination_ && !arrived_; }
    bool hasPath() const { return hasPath_; }
    // A destination is set but its search waits for the frame's search budget.
    bool pathPending() const { return repathWanted_ && hasDestination_; }
    // The path ends at the reachable cell nearest to an unreachable destination.
    bool isPathPartial() const { return partial_; }
    // The path's turning points still ahead, the last being where it ends.
    const std::vector<Vec3>& corners() const { return corners_; }
    Vec3 velocity() const { return velocity_; }

    // Puts the agent at `position` (on the walkable cell nearest to it), at a stand, and plans
    // again from there. In a scene without any walkable ground (no static colliders: open space,
    // where agents walk straight) it goes to `position` as it is, and says false.
    bool warp(Vec3 position);

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    NavWorld* world();
    void plan(NavWorld& world);
    void refreshPath(NavWorld& world);
    void followDestinationMove(NavWorld& world);
    void walk(NavWorld& world, float dt);
    Vec3 steer() const;
    void keepApart(NavWorld& world);
    void advanceCorners(NavWorld& world);
    void move(NavWorld& world, Vec3 step);
    void turn(float dt);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float angularSpeed_ = 360.0f;
    float radius_ = 0.5f;
    bool updateRotation_ = true;
    bool stopped_ = false;

    Ref<NavWorld> world_;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool partial_ = false;
    bool repathWanted_ = false;
    bool arrived_ = false;
    std::uint64_t gridVersion_ = 0;
    Vec3 destination_;
    // Where the current path was planned to; small moves of the destination only bend its end.
    Vec3 plannedFor_;
    std::vector<Vec3> corners_;
    Vec3 velocity_;
};

} // namespace engine::nav
