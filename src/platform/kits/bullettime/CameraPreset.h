#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace engine::bullettime {

class ActionCamera;
class Bullet;
class HitTarget;

// How the action camera treats one bullet. The kit calls the four phases of the bullet's life:
// shot (created), first detection (its look-ahead first finds a target), target detection (the
// target is close ahead), target hit (it strikes a target). Each does nothing while the preset
// has no camera. A preset overrides the phases it shapes; the base steps are what every
// detection and hit must still do, and the defaults do only them.
class CameraPreset : public Behaviour {
public:
    // The kit's link to the action camera this preset drives.
    Ref<ActionCamera> camera;

    void shot(Bullet& bullet);
    void firstDetection(Bullet& bullet, HitTarget& target, Vec3 point);
    void targetDetection(Bullet& bullet, HitTarget& target, Vec3 point);
    void targetHit(Bullet& bullet, HitTarget& target, Vec3 point);

protected:
    // Called only with a camera present, so `cam()` is valid inside them.
    virtual void onShot(Bullet& bullet);
    virtual void onFirstDetection(Bullet& bullet, HitTarget& target, Vec3 point);
    virtual void onTargetDetection(Bullet& bullet, HitTarget& target, Vec3 point);
    virtual void onTargetHit(Bullet& bullet, HitTarget& target, Vec3 point);

    ActionCamera& cam() const;
    // Base step of both detections: detected, and the target's root is what the camera watches.
    void detectionStep(HitTarget& target);
    // Base step of a hit: hit-target flag and the point struck.
    void targetHitStep(Vec3 point);
};

} // namespace engine::bullettime
