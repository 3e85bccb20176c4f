/*
 * Turns look input into a yaw for the body and a pitch for the camera, then lays recoil, roll,
 * crouch and third-person offsets over them. Each late update reads the input, lets the temporary
 * offsets settle and writes the transforms from the stored angles, so the transforms are results
 * and not the source. Player states come from the event handler, which is looked up on demand.
 */
#include "platform/kits/fps/FpCamera.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/PlayerInput.h"

#include <algorithm>
#include <cmath>

namespace engine::fps {

namespace {
// Angles of [0, 360) as (-180, 180].
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Share of the way to the target covered in `dt` at `rate` per second.
float settleShare(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
} // namespace

PlayerEventHandler* FpCamera::events() {
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    return events_.get();
}

GameObject* FpCamera::bodyObject() { return body ? body.get() : gameObject().parent(); }

void FpCamera::onEnable() {
    if (PlayerEventHandler* e = events()) {
        e->registerListener(*this);
    }
}

void FpCamera::onDisable() {
    if (PlayerEventHandler* e = events()) {
        e->unregisterListener(*this);
    }
}

void FpCamera::onRegistered(PlayerEventHandler& e) {
    e.HeadImpact.connect(*this, [this](float impact) { headImpact(impact); });
    e.CameraToggle3rdPerson.connect(*this, [this] { thirdPerson_ = !thirdPerson_; });
}

// The starting local position becomes the resting eye point that apply offsets from, and the
// starting yaw and pitch come from the scene, so the first update does not swing the view.
void FpCamera::onStart() {
    eye_ = transform().localPosition();
    const GameObject* b = bodyObject();
    yaw_ = b != nullptr ? b->transform().eulerAngles().y : transform().eulerAngles().y;
    // Without the signed form, a camera tilted up by 10 degrees reads as 350 and would be clamped
    // to the lower limit.
    pitch_ = std::clamp(signedAngle(transform().localEulerAngles().x), pitchMin, pitchMax);
    input_ = gameObject().root().getComponentInChildren<PlayerInput>(true);
    if (!camera) {
        camera = gameObject().getComponent<Camera>();
    }
}

void FpCamera::setLook(float yawDegrees, float pitchDegrees) {
    yaw_ = yawDegrees;
    pitch_ = std::clamp(pitchDegrees, pitchMin, pitchMax);
    apply();
}

// Kicks add up when rounds come faster than the recoil settles.
void FpCamera::addRecoil(float up, float side) { recoil_ += Vec2{side, up}; }

void FpCamera::headImpact(float impact) { roll_ += impact * headImpactRoll; }

// Blocked input counts as zero and does not stop the update, so the smoothed look fades out and
// the shakes go on settling.
Vec2 FpCamera::lookInput() {
    const PlayerEventHandler* e = events();
    if (!input_ || e == nullptr || e->Dead.active() || !input_->lookAllowed()) {
        return {};
    }
    return input_->rawLookVector();
}

void FpCamera::onLateUpdate() {
    const Vec2 raw = lookInput();
    // A steady raw look of 1 gives 0.5, 0.75, 0.875 at the default smoothing. It approaches the
    // raw value, so smoothing delays the turn without lowering its final speed.
    smoothed_ = smoothed_ * lookSmoothing + raw * (1.0f - lookSmoothing);
    yaw_ = std::fmod(yaw_ + smoothed_.x * sensitivity.x, 360.0f);
    pitch_ = std::clamp(pitch_ - smoothed_.y * sensitivity.y, pitchMin, pitchMax);
    // Real time, so slow motion does not slow the settling.
    settle(time().unscaledDeltaTime());
    apply();
}

// The exponential share makes settling independent of frame rate: at rate 10, a tenth of a second
// removes about 63% of an offset, in one step or in many.
void FpCamera::settle(float dt) {
    roll_ -= roll_ * settleShare(shakeRecovery, dt);
    recoil_ -= recoil_ * settleShare(recoilRecovery, dt);
    const PlayerEventHandler* e = events();
    const float drop = e != nullptr && e->Crouch.active() ? crouchEyeDrop : 0.0f;
    crouchDrop_ += (drop - crouchDrop_) * settleShare(zoomSpeed, dt);
    if (camera) {
        const float target = e != nullptr && e->Zoom.active() ? zoomFieldOfView : fieldOfView;
        camera->fieldOfView += (target - camera->fieldOfView) * settleShare(zoomSpeed, dt);
    }
}

// Recoil is added only to the view and never to the stored pitch, so the aim returns to where the
// player left it. The sum is clamped again: pitch -78 with a kick of 5 stops at -80.
void FpCamera::apply() {
    GameObject* b = bodyObject();
    const float viewPitch = std::clamp(pitch_ - recoil_.y, pitchMin, pitchMax);
    Quat local = Quat::euler(viewPitch, recoil_.x, roll_);
    if (b != nullptr) {
        b->transform().setRotation(Quat::euler(0, yaw_, 0));
    } else {
        // With no body to turn, this object carries the yaw itself.
        local = Quat::euler(viewPitch, yaw_ + recoil_.x, roll_);
    }
    transform().setLocalRotation(local);
    Vec3 position = eye_ - Vec3{0, crouchDrop_, 0};
    if (thirdPerson_) {
        // Rotated with the view, so the camera swings around the eye point as the player looks up
        // or down.
        position += local * Vec3{0, 0, -thirdPersonDistance};
    }
    transform().setLocalPosition(position);
}

} // namespace engine::fps
