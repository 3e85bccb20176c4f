/*
 * Drives the bullet camera through the stages of a shot by writing to the shared state behind
 * cam(). The shot starts a narrow view tied to the bullet, detection widens it and moves the
 * camera to the predicted point, and the hit releases the bullet and holds on the impact. The
 * stages build on one another, since later ones read flags such as inAction and detected.
 */
#include "combat/NewCameraEffectScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/bullettime/Bullet.h"

namespace vantrel {

using engine::Vec3;
using engine::bullettime::ActionCamera;
using engine::bullettime::Bullet;
using engine::bullettime::HitTarget;
using Apply = engine::bullettime::SlowMotion::Apply;

namespace {
constexpr float shotFieldOfView = 20;
constexpr float targetFieldOfView = 50;
constexpr float actionSeconds = 3;
} // namespace

void NewCameraEffectScript::frame(const Bullet& b, Vec3 p) {
    // Seen from back along the flight, so the target stays in view.
    cam().placeCamera(cam().positionAtFollowDistance(p, b.direction()), ActionCamera::Placement::AtOnce);
}

void NewCameraEffectScript::onShot(Bullet& b) {
    engine::Log::debug("Shot");
    auto& s = cam().state();
    s.follow = true;
    s.fieldOfViewTarget = shotFieldOfView;
    cam().startSlowMotion(0.1f, 4, Apply::AtOnce);
    s.lookAtObject = &b.gameObject();
    // Cleared for the new shot, because a leftover true would make onFirstDetection() skip its
    // slow motion and wider view.
    s.inAction = false;
    cam().placeCamera(b.transform().position(), ActionCamera::Placement::AtOnce);
}

void NewCameraEffectScript::onFirstDetection(Bullet&, HitTarget& t, Vec3) {
    engine::Log::debug("FirstDetection");
    if (!cam().state().inAction) {
        cam().startSlowMotion(0.5f, 1, Apply::Eased);
        cam().state().fieldOfViewTarget = targetFieldOfView;
    }
    detectionStep(t);
}

void NewCameraEffectScript::onTargetDetection(Bullet& b, HitTarget& t, Vec3 p) {
    engine::Log::debug("TargetDetection");
    auto& s = cam().state();
    s.lookAtPosition = p;
    // Following has to end here, as the camera is now placed for the point p and not for the
    // bullet.
    s.follow = false;
    cam().startSlowMotion(0.02f, 3, Apply::AtOnce);
    frame(b, p);
    cam().startActionShot(actionSeconds, false);
    s.fieldOfViewTarget = targetFieldOfView;
    detectionStep(t);
}

void NewCameraEffectScript::onTargetHit(Bullet& b, HitTarget&, Vec3 p) {
    engine::Log::debug("TargetHit");
    auto& s = cam().state();
    // When the target was already detected, the camera keeps the place it has.
    if (!s.detected) {
        frame(b, p);
    }
    cam().startActionShot(actionSeconds, false);
    cam().startSlowMotion(0.01f, 3, Apply::AtOnce);
    // Both references are dropped so that the camera state no longer points at the bullet after
    // the strike.
    s.followObject.reset();
    s.follow = false;
    s.lookAtObject.reset();
    targetHitStep(p);
}

} // namespace vantrel
