/*
 * Takes over the view for a timed shot and then hands it back. A bullet enters through takeShot,
 * whose preset works on state_ and can start a shot; starting one switches the other cameras off
 * and remembers them. onUpdate watches the real-time clock and calls endAction, which restores
 * cameras and state. onLateUpdate moves, aims and zooms from state_, on duty or off. Enabling and
 * disabling keep the live list that find searches, so a disabled camera is handed no bullets.
 */
#include "platform/kits/bullettime/ActionCamera.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/bullettime/CameraPreset.h"
#include "platform/kits/bullettime/HitTarget.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine::bullettime {

namespace {
// Slack in seconds for the end test in onUpdate: a clock a rounding error short of the end still
// closes the shot in that frame.
constexpr double endTolerance = 1e-5;

// Share of the remaining way covered in `seconds` at `rate` per second, whatever the frame rate.
float blendFactor(float rate, float seconds) { return 1.0f - std::exp(-std::max(rate, 0.0f) * seconds); }

bool within(const GameObject& object, const GameObject* top) {
    return top != nullptr && (&object == top || object.isChildOf(*top));
}
} // namespace

std::vector<ActionCamera*>& ActionCamera::live() {
    static std::vector<ActionCamera*> cameras;
    return cameras;
}

ActionCamera* ActionCamera::find(const Engine& engine) {
    for (ActionCamera* c : live()) {
        // The list is shared by all engines in the process, so the engine has to match; the camera
        // enabled earliest wins.
        if (&c->engine() == &engine) {
            return c;
        }
    }
    return nullptr;
}

void ActionCamera::onCreate() {
    Camera* own = gameObject().getComponent<Camera>();
    if (own == nullptr) {
        Log::warning("action camera \"" + gameObject().name() + "\" has no camera of its own; adding one");
        own = &gameObject().addComponent<Camera>();
    }
    camera_ = own;
    // Read once here: endAction puts this value back, so a later direct change to the camera's
    // field of view does not outlast a shot.
    state_.savedFieldOfView = own->fieldOfView;
    state_.fieldOfViewTarget = own->fieldOfView;
    // Placement starts as AtOnce, so without this the first move would throw the camera to an
    // unset target.
    positionTarget_ = transform().position();
    own->setEnabled(onDuty_);
}

void ActionCamera::onEnable() { live().push_back(this); }

void ActionCamera::onDisable() {
    std::erase(live(), this);
    // Time scale and cameras are the whole game's: never leave them bent behind.
    slowMotion_.cancel(time());
    if (actionRunning_ || onDuty_) {
        endAction();
    }
}

// Empty entries count for presetIndex but not for the random pick: with A, empty, B, index 1 gives
// none, while a random pick chooses between A and B.
CameraPreset* ActionCamera::pickPreset() {
    std::vector<CameraPreset*> present;
    for (const auto& p : presets) {
        if (p) {
            present.push_back(p.get());
        }
    }
    if (randomPreset) {
        if (present.empty()) {
            return nullptr;
        }
        return present[static_cast<std::size_t>(random().range(0, static_cast<int>(present.size())))];
    }
    if (presetIndex < 0 || presetIndex >= static_cast<int>(presets.size())) {
        return nullptr;
    }
    return presets[static_cast<std::size_t>(presetIndex)].get();
}

CameraPreset* ActionCamera::takeShot(Bullet& bullet) {
    // Set before the preset runs, so its shot phase can already work with the new bullet. The
    // camera trails it only once state_.follow is on.
    state_.followObject = &bullet.gameObject();
    CameraPreset* preset = pickPreset();
    if (preset != nullptr) {
        preset->shot(bullet);
    }
    return preset;
}

// The mode outlasts this call: move applies it every frame, so a following camera sticks to its
// target with AtOnce and lags behind it with Blended.
void ActionCamera::placeCamera(Vec3 position, Placement how) {
    positionTarget_ = position;
    placement_ = how;
    if (how == Placement::AtOnce) {
        transform().setPosition(position);
    }
}

Vec3 ActionCamera::positionAtFollowDistance(Vec3 point, Vec3 direction) const {
    return point - direction.normalized() * followDistance;
}

void ActionCamera::startActionShot(float realSeconds, bool avoidCollisions) {
    actionRunning_ = true;
    actionStart_ = time().realTime();
    actionDuration_ = realSeconds;
    avoidCollisions_ = avoidCollisions;
    state_.inAction = true;
    goOnDuty();
}

void ActionCamera::endAction() {
    actionRunning_ = false;
    avoidCollisions_ = false;
    state_.follow = false;
    state_.inAction = false;
    state_.detected = false;
    state_.targetHit = false;
    state_.lookAtObject.reset();
    state_.lookAtRoot.reset();
    state_.followObject.reset();
    state_.lengthMultiplier = 1;
    state_.cameraOffset = Vec3::zero();
    state_.lookAtOffset = Vec3::zero();
    // The target is reset along with the camera's own value; otherwise easeFieldOfView would pull
    // the view back toward the shot's setting.
    state_.fieldOfViewTarget = state_.savedFieldOfView;
    if (Camera* own = camera_.get()) {
        own->fieldOfView = state_.savedFieldOfView;
    }
    goOffDuty();
}

void ActionCamera::startSlowMotion(float target, float realSeconds, SlowMotion::Apply how) {
    slowMotion_.start(time(), target, realSeconds, how);
}

void ActionCamera::markDetected(HitTarget& target) {
    state_.detected = true;
    state_.lookAtRoot = &target.root();
}

void ActionCamera::markTargetHit(Vec3 point) {
    state_.targetHit = true;
    state_.hitPosition = point;
}

void ActionCamera::goOnDuty() {
    // A restarted shot is already on duty and keeps its list of switched-off cameras.
    if (onDuty_) {
        return;
    }
    for (Camera* c : camerasToSwitchOff()) {
        c->setEnabled(false);
        switchedOff_.emplace_back(c);
    }
    if (Camera* own = camera_.get()) {
        own->setEnabled(true);
    }
    onDuty_ = true;
}

void ActionCamera::goOffDuty() {
    for (const auto& c : switchedOff_) {
        if (c && !c->gameObject().destroyRequested()) {
            c->setEnabled(true);
        }
    }
    switchedOff_.clear();
    if (Camera* own = camera_.get()) {
        own->setEnabled(false);
    }
    onDuty_ = false;
}

std::vector<Camera*> ActionCamera::camerasToSwitchOff() const {
    std::vector<Camera*> out;
    auto consider = [&](Camera* c) {
        // Cameras that are already off are left out, so goOffDuty does not switch on something the
        // shot never switched off.
        if (c != nullptr && c != camera_.get() && c->enabled()) {
            out.push_back(c);
        }
    };
    if (!normalCameras.empty()) {
        for (const auto& c : normalCameras) {
            consider(c.get());
        }
        return out;
    }
    for (const auto& root : gameObject().scene().roots()) {
        for (Camera* c : root->getComponentsInChildren<Camera>()) {
            consider(c);
        }
    }
    return out;
}

void ActionCamera::onUpdate() {
    slowMotion_.update(time());
    if (actionRunning_ && time().realTime() + endTolerance >= actionStart_ + actionDuration_) {
        endAction();
    }
}

void ActionCamera::onLateUpdate() {
    const float seconds = time().unscaledDeltaTime();
    // The exponential makes the result independent of frame length: at rate 6 a 0.1 s frame covers
    // about 0.45 of the way, and two 0.05 s frames cover the same. Moving comes before aiming, so
    // the aim is taken from this frame's position.
    move(blendFactor(blendSpeed, seconds));
    transform().lookAt(aimPoint());
    easeFieldOfView(blendFactor(fieldOfViewSpeed, seconds));
}

Vec3 ActionCamera::aimPoint() const {
    const GameObject* object = state_.lookAtObject.get();
    return (object != nullptr ? object->transform().position() : state_.lookAtPosition) + state_.lookAtOffset;
}

void ActionCamera::move(float blend) {
    if (const GameObject* followed = state_.followObject.get(); followed != nullptr && state_.follow) {
        positionTarget_ = followPosition(*followed);
    }
    // Avoidance bends only this local copy. positionTarget_ stays as it was, so the camera returns
    // to it once the obstacle is gone.
    Vec3 desired = positionTarget_;
    if (actionRunning_ && avoidCollisions_) {
        desired = avoidObstacles(aimPoint(), desired);
    }
    const Vec3 now = transform().position();
    transform().setPosition(placement_ == Placement::AtOnce ? desired : Vec3::lerp(now, desired, blend));
}

Vec3 ActionCamera::followPosition(const GameObject& followed) const {
    const Transform& t = followed.transform();
    return t.position() + t.rotation() * state_.cameraOffset -
           t.forward() * (followDistance * state_.lengthMultiplier);
}

Vec3 ActionCamera::avoidObstacles(Vec3 aim, Vec3 desired) const {
    const PhysicsWorld* world = PhysicsWorld::of(engine());
    const Vec3 way = desired - aim;
    const float length = way.length();
    if (world == nullptr || length < 1e-4f) {
        return desired;
    }
    for (const RaycastHit& hit : world->raycastAll(aim, way, length)) {
        if (!ignoredByAvoidance(*hit.object)) {
            // With the camera wanted 4 m from the aim point, an obstacle at 2.5 m and a margin of
            // 0.3, it goes 2.2 m out, 0.55 of the way. The floor of 0 keeps an obstacle nearer
            // than the margin from pushing it behind the aim point.
            return aim + way * (std::max(hit.distance - collisionMargin, 0.0f) / length);
        }
    }
    return desired;
}

bool ActionCamera::ignoredByAvoidance(const GameObject& object) const {
    // What the camera looks at or rides with is never in its way.
    return within(object, state_.lookAtRoot.get()) || within(object, state_.lookAtObject.get()) ||
           within(object, state_.followObject.get()) || within(object, &gameObject());
}

void ActionCamera::easeFieldOfView(float blend) {
    if (Camera* own = camera_.get()) {
        own->fieldOfView += (state_.fieldOfViewTarget - own->fieldOfView) * blend;
    }
}

} // namespace engine::bullettime
