/*
 * Adds feedback and mission hooks to the kit's player health. A plain amount tints and flashes the
 * filter, updates the read-out and shakes to a random side; a DamageInfo shakes by the direction
 * of its source and then checks for death. Die and Reset switch gameplay input off and on, and
 * onUpdate brings time back to normal speed once the player is dead.
 */
#include "combat/FPPlayerDamageHandler.h"

#include "platform/core/Camera.h"
#include "platform/core/DecimalText.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathUtil.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/TimeUtility.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "store/BloodColors.h"

#include <cmath>

namespace vantrel {

std::string FPPlayerDamageHandler::healthText(float health) {
    return engine::DecimalText::fixed(health);
}

// The Ref is taken by value, so the coroutine holds its own copy across the wait. It is tested
// again afterwards because the filter may be destroyed during the flash.
engine::Routine FPPlayerDamageHandler::effects2(engine::Ref<engine::ColorFilter> filter) {
    if (filter) {
        filter->setEnabled(true);
    }
    co_await engine::WaitSeconds{flashSeconds};
    if (filter) {
        filter->setEnabled(false);
    }
}

void FPPlayerDamageHandler::Damage(float amount) {
    // The colour is set before the flash so that the flash shows the stored choice. Both run ahead
    // of the enabled check, so a disabled handler still gives this feedback while its health stays
    // untouched.
    applyBloodColor();
    flash();
    // The read-out shows the health as it was before this hit.
    if (txt) {
        if (engine::fps::PlayerEventHandler* e = events()) {
            txt->setText(healthText(e->health));
        }
    }
    if (!isActiveAndEnabled()) {
        return;
    }
    PlayerDamageHandler::Damage(amount);
    const float shake = amount * CameraShakeFactor;
    if (engine::fps::PlayerEventHandler* e = events()) {
        // An amount carries no source, so the side is random. With the default factor of 0.02, 25
        // damage sends 0.5 or -0.5.
        e->HeadImpact.send(random().value() < 0.5f ? shake : -shake);
    }
}

void FPPlayerDamageHandler::Damage(const engine::fps::DamageInfo& damage) {
    if (!isActiveAndEnabled()) {
        return;
    }
    PlayerDamageHandler::Damage(damage);
    // Without a source there is no direction to shake from; the health check below still runs.
    if (const engine::GameObject* source = damage.source.get()) {
        shakeFromSource(damage.amount, *source);
    }
    checkCurrentHealth();
}

void FPPlayerDamageHandler::checkCurrentHealth() {
    if (CurrentHealth <= 0 && GLMS) {
        GLMS->PlayerKilled();
    }
}

void FPPlayerDamageHandler::freezeEnemies() {
    if (GLMS) {
        GLMS->DeactiveEnemy();
    }
}

void FPPlayerDamageHandler::Die() {
    PlayerDamageHandler::Die();
    if (!isActiveAndEnabled()) {
        return;
    }
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->gameplayInputAllowed = false;
    }
}

void FPPlayerDamageHandler::Reset() {
    PlayerDamageHandler::Reset();
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->gameplayInputAllowed = true;
        e->HUDDamageFlash.send(std::nullopt);
    }
    RefreshColliders();
}

// Does nothing without an enabled controller and a physics world. A collider that is disabled now
// is passed over until a later call, which comes on enable, on reset and when a crouch starts or
// stops.
void FPPlayerDamageHandler::RefreshColliders() {
    engine::CharacterController* controller = characterController();
    engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine());
    if (controller == nullptr || !controller->enabled() || world == nullptr) {
        return;
    }
    for (const engine::Ref<engine::Collider>& c : Colliders) {
        if (c && c->enabled()) {
            world->ignoreCollision(*controller, *c);
        }
    }
}

void FPPlayerDamageHandler::onEnable() {
    PlayerDamageHandler::onEnable();
    RefreshColliders();
}

void FPPlayerDamageHandler::onRegistered(engine::fps::PlayerEventHandler& e) {
    PlayerDamageHandler::onRegistered(e);
    e.Crouch.addStartListener(*this, [this] { RefreshColliders(); });
    e.Crouch.addStopListener(*this, [this] { RefreshColliders(); });
}

void FPPlayerDamageHandler::onUpdate() {
    // Dying in slow motion must not leave the game slowed down.
    const engine::fps::PlayerEventHandler* e = events();
    // Tied to the Dead state, so a living player's slow motion is left alone, and no more fades
    // are requested once the scale reaches 1.
    if (e != nullptr && e->Dead.active() && time().timeScale() < 1.0f) {
        engine::fps::TimeUtility::fadeTimeScale(engine(), 1.0f, deadTimeFadeSpeed);
    }
}

void FPPlayerDamageHandler::applyBloodColor() {
    if (!effects) {
        return;
    }
    // When the stored choice has no tint, the filter keeps the colour it has.
    if (const auto tint = BloodColors::tint(BloodColors::stored())) {
        effects->tint = *tint;
    }
}

void FPPlayerDamageHandler::flash() {
    if (!effects) {
        return;
    }
    // A routine stops with its object; when the handler's object is off, the filter runs its own
    // flash, and when neither can run one the filter is left off rather than stuck on.
    engine::Behaviour* host = gameObject().activeInHierarchy() ? static_cast<engine::Behaviour*>(this) : effects.get();
    if (host->gameObject().activeInHierarchy()) {
        host->startRoutine(effects2(effects));
    }
}

void FPPlayerDamageHandler::shakeFromSource(float amount, const engine::GameObject& source) {
    const engine::Transform& view = cameraTransform();
    m_DamageAngle = engine::math::signedHorizontalAngle(view.forward(), view.position(), source.transform().position());
    const float off = std::fabs(m_DamageAngle);
    // Grows with the angle off the view direction: 0 degrees gives 0, 15 gives 0.495 and 30 gives
    // 0.99, while anything wider gives the full 1.
    m_DamageAngleFactor = off > fullShakeAngle ? 1.0f : engine::math::lerp(0.0f, 1.0f, off * 0.033f);
    // The shake takes the opposite sign to the angle. With the default factor, 10 damage from -15
    // degrees sends 10 * 0.02 * 0.495 = 0.099.
    const float side = m_DamageAngle < 0 ? 1.0f : -1.0f;
    if (engine::fps::PlayerEventHandler* e = events()) {
        e->HeadImpact.send(amount * CameraShakeFactor * m_DamageAngleFactor * side);
    }
}

// Prefers the kit's camera to a plain one and keeps what it finds, searching again only while the
// Ref is empty. With no camera the handler's own transform serves, so the caller gets a usable
// view direction either way.
engine::Transform& FPPlayerDamageHandler::cameraTransform() {
    if (!camera_) {
        if (auto* fp = gameObject().getComponentInChildren<engine::fps::FpCamera>(true)) {
            camera_ = fp;
        } else if (auto* plain = gameObject().getComponentInChildren<engine::Camera>(true)) {
            camera_ = plain;
        }
    }
    return camera_ ? camera_->transform() : transform();
}

engine::CharacterController* FPPlayerDamageHandler::characterController() {
    if (!controller_) {
        // The search starts at the root, so a controller outside this object's own subtree is
        // found too. The result may still be null, which RefreshColliders checks.
        controller_ = gameObject().root().getComponentInChildren<engine::CharacterController>(true);
    }
    return controller_.get();
}

} // namespace vantrel
