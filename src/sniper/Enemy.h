#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>

namespace engine {
class CharacterController;
}

namespace engine::nav {
class NavAgent;
}

namespace vantrel {

class DamageManager;

// A gorilla that roams an area spawner's ground: every few hundred frames it picks a random goal
// and either walks there or stands; it falls under its own gravity and stops for good at its
// first survived hit. With a navigation agent on its object it walks to its goals around the
// level's scenery, on the ground; without one it goes straight, through its character controller.
class Enemy : public engine::Behaviour {
public:
    static constexpr int goalRange = 200;
    static constexpr int thinkMin = 100;
    static constexpr int thinkMax = 500;
    static constexpr float gravity = -90.0f;
    static constexpr float turnRate = 5.0f;

    float GravityMult = 1;
    float Slip = 10;
    float Speed = 3;
    // None: this object.
    engine::Ref<engine::GameObject> Myself;
    engine::Vec3 targetPosition;
    int timethink = 0;
    std::string RunPose = "Run";
    std::string IdlePose = "Idle";
    float DistanceToGround = 0.1f;

    int state() const { return state_; }
    bool grounded() const { return grounded_; }
    engine::Vec3 moveDirection() const { return moveDirection_; }
    float fallVelocity() const { return fallVelocity_; }

    void onCreate() override;
    void onUpdate() override;

private:
    void think();
    void steerAgent(engine::nav::NavAgent& agent);
    bool probeGround() const;
    void fade(const std::string& clip);
    bool dead() const;
    bool hit() const;

    engine::Ref<engine::CharacterController> controller_;
    engine::Ref<DamageManager> record_;
    engine::Ref<engine::nav::NavAgent> agent_;
    int state_ = 0;
    float fallVelocity_ = 0;
    engine::Vec3 moveDirection_;
    bool grounded_ = false;
};

} // namespace vantrel
