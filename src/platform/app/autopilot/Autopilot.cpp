#include "platform/app/autopilot/Autopilot.h"

#include "platform/app/autopilot/WalkGrid.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
namespace names = touch::names;

// Degrees the view turns a frame per unit of look axis at the default sensitivity (docs/controls.md:
// 0.2 turns 6 degrees a second at 60 frames a second).
constexpr float degreesPerUnit = 0.5f;
// Share of the aiming error taken out each frame: the view's own smoothing lags one more.
constexpr float aimShare = 0.2f;
constexpr float fastestTurn = 24.0f;
constexpr float searchTurn = 6.0f;
// An enemy lost from sight is looked for where it was for this long before searching on.
constexpr double holdSeconds = 1.0;
constexpr double rifleAfterSeconds = 0.5;
constexpr double stuckSeconds = 2.5;
constexpr float stuckMetres = 1.0f;
constexpr double sidestepSeconds = 1.0;
constexpr float walkReach = 25.0f;
// Half the width of what the crosshair must be on to fire.
constexpr float bodyHalfWidth = 0.22f;
constexpr float degreesPerRadian = 1.0f / math::degToRad;

float flatLength(Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
} // namespace

Autopilot::Autopilot(Engine& engine) : Autopilot(engine, Screens{}) {}

Autopilot::Autopilot(Engine& engine, Screens screens) : engine_(engine), screens_(std::move(screens)), sight_(engine) {}

Autopilot::~Autopilot() = default;

double Autopilot::gameSeconds() const { return startedAt_ < 0 ? 0 : engine_.time().time() - startedAt_; }

void Autopilot::beforeFrame() {
    if (startedAt_ < 0) {
        startedAt_ = engine_.time().time();
    }
    ++frame_;
    touch::TouchInput* kit = touch::TouchInput::find(engine_);
    if (kit == nullptr || outcome_ != Outcome::Playing) {
        return;
    }
    touch::Controls& controls = kit->controls();
    watchOutcome();
    if (outcome_ != Outcome::Playing) {
        controls.reset();
        return;
    }
    play(controls);
}

void Autopilot::watchOutcome() {
    if (sight_.shown(screens_.won)) {
        outcome_ = Outcome::Won;
    } else if (sight_.shown(screens_.lost) || gameSeconds() > giveUpSeconds) {
        outcome_ = Outcome::Lost;
    }
}

void Autopilot::play(touch::Controls& controls) {
    for (const auto axis : names::axes) {
        controls.setAxis(axis, 0);
    }
    controls.setButtonHeld(names::fire, false);
    const Camera* camera = sight_.camera();
    const auto rounds = sight_.label(screens_.rounds);
    if (camera == nullptr || !rounds) {
        // No control yet: the HUD shows no rounds before the player has a gun.
        return;
    }
    const double now = engine_.time().realTime();
    if (armedAt_ < 0) {
        armedAt_ = now;
    }
    if (!grid_) {
        const GameObject& player = camera->gameObject().root();
        grid_ = std::make_unique<WalkGrid>(*PhysicsWorld::of(engine_), player.transform().position(), player);
    }
    keepArmed(controls);
    const std::vector<AutopilotSight::Target> seen = sight_.targets();
    if (const AutopilotSight::Target* target = pick(seen)) {
        lastSeenAt_ = now;
        fight(controls, *target);
        return;
    }
    lastTarget_ = nullptr;
    if (lastSeenAt_ >= 0 && now - lastSeenAt_ < holdSeconds) {
        return;
    }
    search(controls);
}

const AutopilotSight::Target* Autopilot::pick(const std::vector<AutopilotSight::Target>& seen) {
    if (seen.empty()) {
        return nullptr;
    }
    // Stay on the one in the sights; among its spots the one nearest the crosshair.
    const AutopilotSight::Target* best = nullptr;
    for (const auto& t : seen) {
        if (t.enemy == lastTarget_ && (best == nullptr || std::fabs(t.yaw) + std::fabs(t.pitch) <
                                                              std::fabs(best->yaw) + std::fabs(best->pitch))) {
            best = &t;
        }
    }
    if (best == nullptr) {
        best = &seen.front();
    }
    lastTarget_ = best->enemy;
    return best;
}

void Autopilot::fight(touch::Controls& controls, const AutopilotSight::Target& target) {
    turn(controls, {target.yaw, target.pitch}, fastestTurn);
    const float tolerance = std::max(0.3f, std::atan2(bodyHalfWidth, target.distance) * degreesPerRadian);
    const bool onTarget = std::fabs(target.yaw) < tolerance && std::fabs(target.pitch) < tolerance;
    // Every other frame, so a gun that fires once a press fires again.
    controls.setButtonHeld(names::fire, onTarget && frame_ % 2 == 0);
}

void Autopilot::search(touch::Controls& controls) {
    const Camera& camera = *sight_.camera();
    const Transform& eye = camera.gameObject().transform();
    // Level the view: what it looks for stands on the ground.
    const float pitch = std::asin(std::clamp(eye.forward().y, -1.0f, 1.0f)) * degreesPerRadian;
    const std::vector<AutopilotSight::Bearing> bearings = sight_.bearings();
    if (bearings.empty()) {
        turn(controls, {searchTurn / degreesPerUnit / aimShare, -pitch}, searchTurn);
        return;
    }
    const AutopilotSight::Bearing& way = bearings.front();
    turn(controls, {way.yaw, -pitch}, way.onScreen ? fastestTurn : searchTurn * 2);
    if (!way.onScreen) {
        return;
    }
    const float yaw = way.yaw * math::degToRad;
    const Vec3 f = eye.forward();
    const Vec3 r = eye.right();
    const Vec3 ahead = Vec3{f.x, 0, f.z} * std::cos(yaw) + Vec3{r.x, 0, r.z} * std::sin(yaw);
    walkToward(controls, ahead / std::max(flatLength(ahead), 1e-3f));
}

void Autopilot::walkToward(touch::Controls& controls, Vec3 direction) {
    const Transform& eye = sight_.camera()->gameObject().transform();
    const Vec3 here = eye.gameObject().root().transform().position();
    if (unstick(controls, here)) {
        return;
    }
    const auto step = grid_->stepToward(here, direction, walkReach);
    if (!step) {
        return;
    }
    const Vec3 to = *step - here;
    const float length = flatLength(to);
    if (length < 0.1f) {
        return;
    }
    const Vec3 local = eye.inverseTransformDirection(Vec3{to.x, 0, to.z} / length);
    const float across = flatLength(local);
    if (across < 1e-3f) {
        return;
    }
    controls.setAxis(names::joystickHorizontal, local.x / across);
    controls.setAxis(names::joystickVertical, local.z / across);
}

bool Autopilot::unstick(touch::Controls& controls, Vec3 here) {
    const double now = engine_.time().realTime();
    if (now < sidestepUntil_) {
        // Straight to one side, a different one each time.
        controls.setAxis(names::joystickHorizontal, sidesteps_ % 2 == 0 ? 1.0f : -1.0f);
        controls.setAxis(names::joystickVertical, -0.3f);
        return true;
    }
    if (checkpointAt_ < 0 || (here - checkpoint_).length() > stuckMetres) {
        checkpoint_ = here;
        checkpointAt_ = now;
        return false;
    }
    if (now - checkpointAt_ > stuckSeconds) {
        ++sidesteps_;
        sidestepUntil_ = now + sidestepSeconds;
        checkpointAt_ = now;
        return true;
    }
    return false;
}

void Autopilot::turn(touch::Controls& controls, Look error, float most) {
    const auto axis = [&](float degrees) { return std::clamp(degrees * aimShare / degreesPerUnit, -most, most); };
    controls.setAxis(names::lookHorizontal, axis(error.yaw));
    controls.setAxis(names::lookVertical, axis(error.pitch));
}

void Autopilot::keepArmed(touch::Controls& controls) {
    const double now = engine_.time().realTime();
    if (!rifleTaken_ && now - armedAt_ > rifleAfterSeconds) {
        controls.tapButton(names::weaponNext);
        rifleTaken_ = true;
    }
    const auto rounds = sight_.label(screens_.rounds);
    if (rounds && !rounds->empty() && rounds->front() == '0') {
        controls.tapButton(names::reload);
    }
}

} // namespace engine
