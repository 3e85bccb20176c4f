/*
 * Passes each phase of a bullet's life to an overridable hook, but only while a camera is linked,
 * since the hooks and base steps reach it through cam() without a test of their own.
 */
#include "platform/kits/bullettime/CameraPreset.h"

#include "platform/kits/bullettime/ActionCamera.h"

namespace engine::bullettime {

void CameraPreset::shot(Bullet& bullet) {
    if (camera) {
        onShot(bullet);
    }
}

void CameraPreset::firstDetection(Bullet& bullet, HitTarget& target, Vec3 point) {
    if (camera) {
        onFirstDetection(bullet, target, point);
    }
}

void CameraPreset::targetDetection(Bullet& bullet, HitTarget& target, Vec3 point) {
    if (camera) {
        onTargetDetection(bullet, target, point);
    }
}

void CameraPreset::targetHit(Bullet& bullet, HitTarget& target, Vec3 point) {
    if (camera) {
        onTargetHit(bullet, target, point);
    }
}

ActionCamera& CameraPreset::cam() const { return *camera.get(); }

void CameraPreset::onShot(Bullet&) {}

void CameraPreset::onFirstDetection(Bullet&, HitTarget& target, Vec3) { detectionStep(target); }

void CameraPreset::onTargetDetection(Bullet&, HitTarget& target, Vec3) { detectionStep(target); }

void CameraPreset::onTargetHit(Bullet&, HitTarget&, Vec3 point) { targetHitStep(point); }

// An override that skips this step leaves lookAtRoot unset, and collision avoidance may then take
// the target's own shapes for obstacles.
void CameraPreset::detectionStep(HitTarget& target) { cam().markDetected(target); }

void CameraPreset::targetHitStep(Vec3 point) { cam().markTargetHit(point); }

} // namespace engine::bullettime
