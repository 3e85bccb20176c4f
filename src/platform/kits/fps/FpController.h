#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/kits/fps/PlayerEventListener.h"

namespace engine {
class CharacterController;
}

namespace engine::fps {

class PlayerEventHandler;

// Walks the player's character controller by the event handler's movement input along the way
// the player faces: walk, run (Run), crouch (Crouch lowers the capsule; standing up needs
// headroom), jump (Jump, from the ground only) and its own gravity. Lands with FallImpact.
//
// Refused: running while crouching, jumping in the air or crouched, standing up under a low
// ceiling. No input moves a dead player or one whose gameplay input is off; gravity still pulls.
class FpController : public Behaviour, public PlayerEventListener {
public:
    // Metres per second.
    float walkSpeed = 4;
    float runSpeed = 7;
    float crouchSpeed = 2;
    float jumpSpeed = 5;
    // Metres per second squared, downward.
    float gravity = 9.81f;
    float crouchHeight = 1.0f;
    // Moved; none: on this object, else anywhere in the player's tree.
    Ref<CharacterController> controller;

    bool grounded() const;
    Vec3 velocity() const { return velocity_; }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onRegistered(PlayerEventHandler& events) override;

private:
    PlayerEventHandler* events();
    CharacterController* body() const;
    Vec3 walkVelocity();
    void land(float fallSpeed);
    void crouch(bool down);
    bool headroomToStand() const;

    Ref<PlayerEventHandler> events_;
    mutable Ref<CharacterController> found_;
    Vec3 velocity_;
    float standingHeight_ = 0;
    Vec3 standingCenter_;
    bool wasGrounded_ = false;
};

} // namespace engine::fps
