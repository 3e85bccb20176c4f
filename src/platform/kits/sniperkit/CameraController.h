#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace engine::sniperkit {

// The sniper's view, on the camera object. Every frame (after the input has set its values) it
// turns the body about the vertical and tilts itself by the look direction, walks the body by
// the move input at walking speed times the sprint multiplier, and sways the aim with the
// breath. The breath eases toward its hold target in real time: 1 sways fully, 0 holds still.
//
// Angles in degrees; positive pitch looks down (the engine's rotation about x).
class CameraController : public Behaviour {
public:
    // This frame's look: x turns right, y looks up, in look units.
    Vec2 lookDirection;
    float degreesPerLookUnit = 10;
    // x sideways, y forward, each -1 to 1.
    Vec2 moveInput;
    float walkSpeed = 2;
    float sprintMultiplier = 1;
    float breathHoldTarget = 1;
    float breathRate = 3;
    float swayDegrees = 0.6f;
    float swayHertz = 0.4f;
    float pitchMin = -70;
    float pitchMax = 70;
    // Turned by the yaw and walked; none: the parent (or this object, without one).
    Ref<GameObject> body;

    // Points the view at once (a level placing the player, a scripted aim); pitch is clamped.
    void setLook(float yawDegrees, float pitchDegrees);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    float breath() const { return breath_; }
    // The sway's offset this frame, x right and y up, in degrees.
    Vec2 sway() const { return sway_; }

    void onStart() override;
    void onLateUpdate() override;

private:
    GameObject& bodyObject();

    float yaw_ = 0;
    float pitch_ = 0;
    float breath_ = 1;
    Vec2 sway_;
};

} // namespace engine::sniperkit
