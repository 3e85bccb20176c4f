#pragma once

#include "platform/kits/bullettime/CameraPreset.h"

namespace vantrel {

// The kill camera that watches from the side: slow motion from the shot on, a wide view once a
// target is seen, and the point of impact framed from the follow distance.
class NewCameraEffectScript : public engine::bullettime::CameraPreset {
protected:
    void onShot(engine::bullettime::Bullet& b) override;
    void onFirstDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetHit(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;

private:
    void frame(const engine::bullettime::Bullet& b, engine::Vec3 p);
};

} // namespace vantrel
