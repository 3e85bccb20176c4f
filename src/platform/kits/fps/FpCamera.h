#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/kits/fps/PlayerEventListener.h"

namespace engine {
class Camera;
}

namespace engine::fps {

class PlayerEventHandler;
class PlayerInput;

// The player's view, on the camera object under the player. It turns the player's body about
// the vertical by the raw look vector of the player input (smoothed, times the sensitivity) and
// tilts itself up and down within the pitch limits. On top of that: the zoom field of view
// while Zoom runs, a roll shake for head impacts, a recoil kick per round that settles back,
// the eye lowered while crouching and a third-person view behind the head on toggle.
//
// Angles in degrees; positive pitch looks down (the engine's rotation about x), negative up.
class FpCamera : public Behaviour, public PlayerEventListener {
public:
    // Degrees per unit of raw look.
    Vec2 sensitivity{5, 5};
    // Share of last frame's look kept each frame: 0 none, toward 1 the view trails more.
    float lookSmoothing = 0.5f;
    float pitchMin = -80;
    float pitchMax = 80;
    float fieldOfView = 60;
    float zoomFieldOfView = 30;
    // How fast the field of view, the crouch eye and the shakes settle, per second of real time.
    float zoomSpeed = 12;
    float shakeRecovery = 8;
    float recoilRecovery = 10;
    // Degrees of roll per unit of head impact.
    float headImpactRoll = 25;
    float crouchEyeDrop = 0.5f;
    float thirdPersonDistance = 3;
    // Turned by the yaw; none: the parent (or this object, without one).
    Ref<GameObject> body;
    // Its field of view is driven; none: the camera on this object.
    Ref<Camera> camera;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    float roll() const { return roll_; }
    bool thirdPerson() const { return thirdPerson_; }
    void setLook(float yawDegrees, float pitchDegrees);
    // Kicks the view up by `up` and right by `side` degrees; it settles back.
    void addRecoil(float up, float side);
    void headImpact(float impact);

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onRegistered(PlayerEventHandler& events) override;

private:
    PlayerEventHandler* events();
    GameObject* bodyObject();
    Vec2 lookInput();
    void settle(float dt);
    void apply();

    Ref<PlayerEventHandler> events_;
    Ref<PlayerInput> input_;
    Vec3 eye_;
    Vec2 smoothed_;
    Vec2 recoil_;  // x right, y up
    float yaw_ = 0;
    float pitch_ = 0;
    float roll_ = 0;
    float crouchDrop_ = 0;
    bool thirdPerson_ = false;
};

} // namespace engine::fps
