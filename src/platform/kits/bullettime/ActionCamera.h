#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/kits/bullettime/CameraState.h"
#include "platform/kits/bullettime/SlowMotion.h"

#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::bullettime {

class Bullet;
class CameraPreset;
class HitTarget;

// The bullet-time camera. It sits on its own camera object and stays off duty (its camera
// switched off) until an action shot starts; then it switches the normal cameras off and its own
// on, and back when the shot's duration has passed in real time. Bullets hand themselves to it at
// creation; one of its presets then drives it through the bullet's phases (see CameraPreset).
//
// Every frame it eases the time scale of a running slow motion, ends an action shot whose time
// is up, moves toward its position target (following the bullet if asked), keeps clear of
// obstacles during a shot with collision avoidance, aims, and eases its field of view. Camera
// motion runs on real time, so it stays smooth in slow motion.
class ActionCamera : public Behaviour {
public:
    enum class Placement { AtOnce, Blended };

    // The presets a shot picks from: the one at presetIndex, or a random present one.
    std::vector<Ref<CameraPreset>> presets;
    int presetIndex = 0;
    bool randomPreset = false;
    // What an action shot switches away from; empty: every camera of the scene that is switched
    // on when the shot starts.
    std::vector<Ref<Camera>> normalCameras;
    // Metres behind a followed bullet, before the state's length multiplier.
    float followDistance = 4.0f;
    // Rates per real second of blended placement and following, and of the field of view.
    float blendSpeed = 6.0f;
    float fieldOfViewSpeed = 6.0f;
    // How far in front of an obstacle collision avoidance keeps the camera.
    float collisionMargin = 0.3f;

    CameraState& state() { return state_; }
    const CameraState& state() const { return state_; }

    // A new bullet: the camera follows it from now on and the chosen preset runs its shot phase.
    // Returns that preset, or none.
    CameraPreset* takeShot(Bullet& bullet);
    CameraPreset* pickPreset();

    // At once moves the camera now; blended lets it travel there.
    void placeCamera(Vec3 position, Placement how);
    Vec3 cameraPositionTarget() const { return positionTarget_; }
    Placement placement() const { return placement_; }
    // `point` seen from followDistance back along `direction`.
    Vec3 positionAtFollowDistance(Vec3 point, Vec3 direction) const;

    // Starts (or restarts) an action shot: in action, on duty, for `realSeconds` of real time.
    void startActionShot(float realSeconds, bool avoidCollisions);
    bool actionShotRunning() const { return actionRunning_; }
    double actionShotStart() const { return actionStart_; }
    float actionShotDuration() const { return actionDuration_; }
    bool collisionAvoidance() const { return avoidCollisions_; }
    // The reset that closes every action shot: follow off, phase flags cleared, look-at and
    // follow objects and the look-at root cleared, length multiplier 1, offsets zero, field of
    // view back to the saved value, the normal cameras back on.
    void endAction();
    bool onDuty() const { return onDuty_; }

    void startSlowMotion(float target, float realSeconds, SlowMotion::Apply how);
    const SlowMotion& slowMotion() const { return slowMotion_; }

    // The kit's base steps of the phases (CameraPreset calls them).
    void markDetected(HitTarget& target);
    void markTargetHit(Vec3 point);

    Camera* camera() const { return camera_.get(); }
    Vec3 aimPoint() const;

    // The live action camera of `engine`'s scenes, if any.
    static ActionCamera* find(const Engine& engine);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void goOnDuty();
    void goOffDuty();
    std::vector<Camera*> camerasToSwitchOff() const;
    void move(float blend);
    Vec3 followPosition(const GameObject& followed) const;
    Vec3 avoidObstacles(Vec3 aim, Vec3 desired) const;
    bool ignoredByAvoidance(const GameObject& object) const;
    void easeFieldOfView(float blend);
    static std::vector<ActionCamera*>& live();

    CameraState state_;
    SlowMotion slowMotion_;
    Ref<Camera> camera_;
    Vec3 positionTarget_;
    Placement placement_ = Placement::AtOnce;
    bool actionRunning_ = false;
    double actionStart_ = 0;
    float actionDuration_ = 0;
    bool avoidCollisions_ = false;
    bool onDuty_ = false;
    std::vector<Ref<Camera>> switchedOff_;
};

} // namespace engine::bullettime
