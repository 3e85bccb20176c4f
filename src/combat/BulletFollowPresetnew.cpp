/*
 * Directs the action camera through a bullet's flight by writing its shared state and starting
 * timed shots and slow motion. onShot clears the per-bullet flag, the first detection sets it, and
 * the hit handler reads it to choose between holding the followed view and framing the struck
 * point. The detection and hit handlers end with an inherited step, whichever branch they took.
 */
#include "combat/BulletFollowPresetnew.h"

#include "platform/core/GameObject.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/bullettime/Bullet.h"

namespace vantrel {

using engine::Vec3;
using engine::bullettime::ActionCamera;
using engine::bullettime::Bullet;
using engine::bullettime::HitTarget;
using Apply = engine::bullettime::SlowMotion::Apply;

namespace {
constexpr float shotFieldOfView = 30;
constexpr float unfollowedHitFieldOfView = 10;
constexpr float followShotSeconds = 10;
constexpr float hitShotSeconds = 2;
constexpr float hitBackDistance = 5;
} // namespace

ActionCamera::Placement BulletFollowPresetnew::blendedOnceDetected() const {
    // Reads the camera's own detected flag, not this preset's member of the same name.
    return cam().state().detected ? ActionCamera::Placement::Blended : ActionCamera::Placement::AtOnce;
}

void BulletFollowPresetnew::placeBesideBullet(const Bullet& b) {
    const engine::Transform& t = b.transform();
    // With ZoomMulti 1 the camera stands one unit to the right of the bullet and one behind it; 2
    // doubles both.
    cam().placeCamera(t.position() + t.right() * ZoomMulti - t.forward() * ZoomMulti, blendedOnceDetected());
}

void BulletFollowPresetnew::onShot(Bullet& b) {
    detected = false;
    auto& s = cam().state();
    s.fieldOfViewTarget = shotFieldOfView;
    s.inAction = false;
    s.lookAtObject = &b.gameObject();
    cam().placeCamera(b.transform().position() + Vec3::up(), ActionCamera::Placement::AtOnce);
}

void BulletFollowPresetnew::onFirstDetection(Bullet& b, HitTarget& t, Vec3) {
    auto& s = cam().state();
    // When the camera is already in action the follow is skipped and `detected` keeps its value,
    // which later decides how the hit is framed.
    if (!s.inAction) {
        s.lookAtObject = &b.gameObject();
        s.follow = true;
        cam().startActionShot(followShotSeconds, true);
        cam().startSlowMotion(0.5f, 3, Apply::AtOnce);
        s.lengthMultiplier = 0.2f;
        placeBesideBullet(b);
        // Adds to the offset in force, whereas onTargetDetection replaces it.
        s.cameraOffset += Vec3::right();
        detected = true;
    }
    detectionStep(t);
}

void BulletFollowPresetnew::onTargetDetection(Bullet& b, HitTarget& t, Vec3) {
    auto& s = cam().state();
    if (!s.targetHit) {
        s.follow = true;
        cam().startActionShot(followShotSeconds, true);
        cam().startSlowMotion(0.015f, 5, Apply::Eased);
        s.lengthMultiplier = 0.3f;
        placeBesideBullet(b);
        s.cameraOffset = Vec3::up();
    }
    detectionStep(t);
}

void BulletFollowPresetnew::onTargetHit(Bullet& b, HitTarget&, Vec3 p) {
    auto& s = cam().state();
    if (detected) {
        cam().startActionShot(hitShotSeconds, true);
        s.lookAtObject.reset();
        cam().startSlowMotion(0.1f, 1.6f, Apply::AtOnce);
        s.follow = false;
        // The target position is the camera's present one, so the followed view is held through
        // the hit.
        cam().placeCamera(cam().transform().position(), blendedOnceDetected());
        s.fieldOfViewTarget = s.savedFieldOfView;
    } else {
        s.fieldOfViewTarget = unfollowedHitFieldOfView;
        cam().startActionShot(hitShotSeconds, true);
        s.lookAtObject.reset();
        cam().startSlowMotion(0.1f, 1.6f, Apply::AtOnce);
        s.follow = false;
        // With ZoomMulti 1 this is 5 units back from the struck point, against the bullet's
        // forward direction.
        cam().placeCamera(p - b.transform().forward() * (hitBackDistance * ZoomMulti), ActionCamera::Placement::AtOnce);
        s.lookAtPosition = p;
    }
    targetHitStep(p);
}

} // namespace vantrel
