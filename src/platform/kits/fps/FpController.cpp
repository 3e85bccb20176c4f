/*
 * Moves the player's character controller each late update from the input and states held by the
 * event handler. Rules for running, jumping and crouching are registered as conditions and
 * listeners on the handler's activities, so whoever asks for a state meets the same checks.
 * Vertical speed is carried from frame to frame and shared by the jump, gravity and landing code,
 * while horizontal speed is set afresh each time.
 */
#include "platform/kits/fps/FpController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine::fps {

PlayerEventHandler* FpController::events() {
    if (!events_) {
        events_ = PlayerEventHandler::findFor(gameObject());
    }
    return events_.get();
}

// An assigned controller wins; otherwise the search result is cached and searched for again if it
// goes away.
CharacterController* FpController::body() const {
    if (controller) {
        return controller.get();
    }
    if (!found_) {
        found_ = gameObject().getComponent<CharacterController>();
    }
    if (!found_) {
        found_ = gameObject().root().getComponentInChildren<CharacterController>(true);
    }
    return found_.get();
}

bool FpController::grounded() const {
    const CharacterController* cc = body();
    return cc != nullptr && cc->isGrounded();
}

void FpController::onEnable() {
    if (PlayerEventHandler* e = events()) {
        e->registerListener(*this);
    }
}

void FpController::onDisable() {
    if (PlayerEventHandler* e = events()) {
        e->unregisterListener(*this);
    }
}

// Crouching works from these standing measurements, so they are taken before the capsule is ever
// lowered by it.
void FpController::onStart() {
    if (const CharacterController* cc = body()) {
        standingHeight_ = cc->height();
        standingCenter_ = cc->center();
    }
}

void FpController::onRegistered(PlayerEventHandler& e) {
    e.Run.addStartCondition(*this, [&e] { return !e.Crouch.active(); });
    e.Jump.addStartCondition(*this, [this, &e] { return grounded() && !e.Crouch.active(); });
    // Only sets the upward speed; the next late update does the moving. Jump then stays active
    // until something stops it, which land does.
    e.Jump.addStartListener(*this, [this] { velocity_.y = jumpSpeed; });
    e.Crouch.addStartListener(*this, [this, &e] {
        e.Run.tryStop();
        crouch(true);
    });
    // A refused stop leaves Crouch active, and nothing here retries it once the ceiling is clear.
    e.Crouch.addStopCondition(*this, [this] { return headroomToStand(); });
    e.Crouch.addStopListener(*this, [this] { crouch(false); });
}

// The controller is used without a null check: onLateUpdate, the only caller, has already returned
// if there is none.
Vec3 FpController::walkVelocity() {
    const PlayerEventHandler* e = events();
    const CharacterController* cc = body();
    if (e == nullptr || e->Dead.active() || !e->gameplayInputAllowed) {
        return {};
    }
    Vec2 input = e->movementInput;
    // Only longer input is shortened, so a diagonal of (1, 1) is no faster than straight ahead
    // while a half-pushed stick still walks slowly.
    if (input.length() > 1.0f) {
        input = input / input.length();
    }
    const float speed = e->Crouch.active() ? crouchSpeed : e->Run.active() ? runSpeed : walkSpeed;
    const Transform& facing = cc->transform();
    // Flattened and normalized again, so a tilted body neither climbs nor loses speed.
    const Vec3 forward = Vec3{facing.forward().x, 0, facing.forward().z}.normalized();
    const Vec3 right = Vec3{facing.right().x, 0, facing.right().z}.normalized();
    return (right * input.x + forward * input.y) * speed;
}

void FpController::onLateUpdate() {
    CharacterController* cc = body();
    const PlayerEventHandler* e = events();
    const float dt = time().deltaTime();
    if (cc == nullptr || dt <= 0 || (e != nullptr && e->paused)) {
        return;
    }
    const Vec3 walk = walkVelocity();
    // Gravity is applied even on the ground: at 0.02 s and the default gravity, a resting player
    // moves down at about 0.2, which presses the capsule to the floor in each move.
    velocity_ = {walk.x, velocity_.y - gravity * dt, walk.z};
    // Kept before the move, since landing clears the vertical speed that land has to report.
    const float fallSpeed = -velocity_.y;
    const unsigned flags = cc->move(velocity_ * dt);
    // Hitting a ceiling ends the rise at once, and the fall starts from zero.
    if ((flags & CharacterController::Above) != 0 && velocity_.y > 0) {
        velocity_.y = 0;
    }
    const bool groundedNow = cc->isGrounded();
    if (groundedNow && velocity_.y < 0) {
        velocity_.y = 0;
        // Only the change from air to ground counts as a landing. The flag starts false, so the
        // first ground contact after creation counts too.
        if (!wasGrounded_) {
            land(fallSpeed);
        }
    }
    wasGrounded_ = groundedNow;
}

void FpController::land(float fallSpeed) {
    PlayerEventHandler* e = events();
    if (e == nullptr) {
        return;
    }
    e->Jump.tryStop();
    e->FallImpact.send(fallSpeed);
}

void FpController::crouch(bool down) {
    CharacterController* cc = body();
    if (cc == nullptr || standingHeight_ <= 0) {
        // A height of zero means onStart has not measured the capsule.
        return;
    }
    const float height = down ? std::min(crouchHeight, standingHeight_) : standingHeight_;
    // Lowered about the feet, so the capsule does not drop through the air.
    cc->setHeight(height);
    // A capsule 1.8 high centred at 0.9 becomes 1.0 high centred at 0.5, so its bottom stays at 0.
    cc->setCenter(standingCenter_ - Vec3{0, (standingHeight_ - height) * 0.5f, 0});
}

bool FpController::headroomToStand() const {
    const CharacterController* cc = body();
    const PhysicsWorld* world = PhysicsWorld::of(engine());
    if (cc == nullptr || world == nullptr || cc->height() >= standingHeight_) {
        return true;
    }
    // The ray starts at the top of the lowered capsule and covers just the height to be regained,
    // for example 0.8 from 1.0 to 1.8.
    const Vec3 top = cc->transform().position() + cc->center() + Vec3{0, cc->height() * 0.5f, 0};
    const float needed = standingHeight_ - cc->height();
    const GameObject& player = cc->gameObject().root();
    for (const RaycastHit& hit : world->raycastAll(top, Vec3::up(), needed)) {
        // The player's own colliders must not count as a ceiling.
        if (hit.object != nullptr && hit.object != &player && !hit.object->isChildOf(player)) {
            return false;
        }
    }
    return true;
}

} // namespace engine::fps
