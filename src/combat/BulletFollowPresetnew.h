#pragma once

#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/bullettime/CameraPreset.h"

namespace vantrel {

// The kill camera that rides along: it watches the shot from just above the muzzle, swings in
// beside the bullet in slow motion once it sees a target, slows almost to a stop when the
// target is close, and holds the moment of the hit. A hit it did not follow is framed from
// behind the point struck.
class BulletFollowPresetnew : public engine::bullettime::CameraPreset {
public:
    // Scales the side and back offsets of the following camera and the back distance of a hit.
    float ZoomMulti = 1;
    // This bullet was followed since a detection.
    bool detected = false;

protected:
    void onShot(engine::bullettime::Bullet& b) override;
    void onFirstDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetHit(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;

private:
    // Beside and behind the bullet, blended once the camera already watches a target.
    void placeBesideBullet(const engine::bullettime::Bullet& b);
    engine::bullettime::ActionCamera::Placement blendedOnceDetected() const;
};

} // namespace vantrel
