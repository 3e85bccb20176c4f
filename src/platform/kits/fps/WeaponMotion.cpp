#include "platform/kits/fps/WeaponMotion.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/render/PointLight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::fps {

void WeaponMotion::onStart() {
    weapon_ = gameObject().getComponent<Weapon>();
    if (weapon_) {
        roundsSeen_ = weapon_->roundsFired();
    }
    if (model) {
        restPosition_ = model->transform().localPosition();
        restRotation_ = model->transform().localRotation();
    }
    showFlash(false);
}

void WeaponMotion::onDisable() {
    // Put away mid-kick or mid-reload, it comes out at rest.
    kick_ = 0;
    reloadElapsed_ = 0;
    flashLeft_ = 0;
    showFlash(false);
    pose();
}

bool WeaponMotion::reloading() const {
    const PlayerEventHandler* events = PlayerEventHandler::findFor(gameObject());
    return events != nullptr && events->Reload.active();
}

float WeaponMotion::reloadShare() const {
    const float seconds = weapon_ ? weapon_->reloadTime : 0.0f;
    return seconds > 0 ? std::clamp(reloadElapsed_ / seconds, 0.0f, 1.0f) : 0.0f;
}

void WeaponMotion::onLateUpdate() {
    const float dt = time().deltaTime();
    if (weapon_ && weapon_->roundsFired() != roundsSeen_) {
        roundsSeen_ = weapon_->roundsFired();
        kick_ = 1;
        flashLeft_ = flashSeconds;
        showFlash(true);
        if (auto* light = flash ? flash->getComponent<PointLight>() : nullptr) {
            // Lit for the flash's few frames, fading out by the time the flash goes.
            light->flash(flashSeconds);
        }
    } else {
        kick_ *= recoverSeconds > 0 ? std::exp(-dt / recoverSeconds) : 0.0f;
        flashLeft_ -= dt;
        if (flashLeft_ <= 0) {
            showFlash(false);
        }
    }
    reloadElapsed_ = reloading() ? reloadElapsed_ + dt : 0.0f;
    pose();
}

void WeaponMotion::pose() {
    if (!model) {
        return;
    }
    // Down and back up again, smoothly, over the reload.
    const float lowered = std::sin(reloadShare() * std::numbers::pi_v<float>);
    const Vec3 offset{0, -reloadDrop * lowered, -kickBack * kick_};
    // Positive pitch turns the muzzle down, so the kick is negative.
    const Quat turn = Quat::euler(-kickUp * kick_, 0, reloadTilt * lowered);
    model->transform().setLocalPosition(restPosition_ + offset);
    model->transform().setLocalRotation(restRotation_ * turn);
}

void WeaponMotion::showFlash(bool on) {
    // A point light on the flash's object comes and goes with it.
    if (flash && flash->activeSelf() != on) {
        flash->setActive(on);
    }
}

} // namespace engine::fps
