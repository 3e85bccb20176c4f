#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ai {

// Moves and fights for one enemy: walks its waypoints, turns to the player and shoots when it
// sees them, runs behind the nearest cover when hit and comes back out to fight, and dies.
// Shots reach the player as the named message "Damage" with the amount, sent to the player's
// object. Seeing takes range, field of view and a clear line from its eyes to the player's
// chest through the physics world: it never shoots through a wall, and a player who stays out
// of sight for loseSightSeconds is given up. Just before "Damage", a shot that lands sends
// "DamageFrom" with the position it was fired from, for a HUD that shows where hits come from.
class Motor : public Behaviour {
public:
    static constexpr const char* damageFromMessage = "DamageFrom";

    enum class State { Patrol, Engage, TakeCover, Dead };

    float walkSpeed = 1.5f;
    float turnSpeed = 240.0f;       // degrees per second
    float sightRange = 40.0f;
    float fieldOfView = 140.0f;      // degrees
    float fireInterval = 1.2f;       // seconds between shots
    float damagePerShot = 4.0f;
    float hitChance = 0.6f;          // 0 to 1
    // Above the object's origin (its feet): where it looks from, and where it looks for the player.
    float eyeHeight = 1.6f;
    float targetHeight = 1.2f;
    float loseSightSeconds = 3.0f;
    float waypointReach = 0.4f;
    // Without an animated figure the kit's death tips the whole body over; a figure plays its
    // death clip instead.
    bool layBodyDown = true;
    // Cover: how far it looks for a CoverPoint when hit, how fast it runs there, how long it
    // stays down before it fights on.
    float coverSearchRadius = 12.0f;
    float coverRunSpeed = 3.5f;
    float coverSeconds = 2.0f;
    // Whom it fights; found by the tag "Player" when not set.
    Ref<GameObject> target;

    State state() const { return state_; }
    bool isDead() const { return state_ == State::Dead; }
    int shotsFired() const { return shotsFired_; }

    // The kit's death: stops moving and shooting and lays the body down.
    virtual void die();
    virtual void onHealthChanged(float health, float maxHealth);

    void onUpdate() override;

private:
    void patrol(float dt);
    bool seesTarget(const GameObject& who) const;
    bool hasLineOfSight(const GameObject& who) const;
    void engage(GameObject& who, float dt);
    void turnTowards(Vec3 point, float dt);
    bool seekCover();
    void takeCover(float dt);
    // Moves towards `goal` on the ground plane; true once there.
    bool walkTo(Vec3 goal, float speed, float dt);

    State state_ = State::Patrol;
    std::size_t nextWaypoint_ = 0;
    float fireCooldown_ = 0;
    int shotsFired_ = 0;
    Vec3 coverSpot_;
    // Where it stood when it ran for cover; it steps back out there to fight on.
    Vec3 resumeSpot_;
    bool returning_ = false;
    float coverLeft_ = 0;
    float unseenFor_ = 0;
};

} // namespace engine::ai
