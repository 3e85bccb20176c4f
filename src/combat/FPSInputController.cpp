/*
 * Feeds the sniper kit's camera and gun from the touch controls and a few keys. onCreate finds
 * both components on its own object, and the later methods do without whichever is absent. Zoom
 * comes in separately through SliderToZoom, whose remembered slider value is also reset by a
 * reload in onUpdate.
 */
#include "combat/FPSInputController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/TouchInput.h"
#include "store/LookSensitivity.h"

#include <cmath>

namespace vantrel {

namespace names = engine::touch::names;

namespace {
struct ScopeClick {
    const char* key;
    engine::Vec2 step;
};
// Each key press shifts the scope offset by one unit: z and x along the y axis, c and v along the
// x axis.
constexpr ScopeClick scopeClicks[] = {{"z", {0, -1}}, {"x", {0, 1}}, {"c", {-1, 0}}, {"v", {1, 0}}};
} // namespace

void FPSInputController::onCreate() {
    FPSmotor = gameObject().getComponent<engine::sniperkit::CameraController>();
    gunHanddle = gameObject().getComponent<engine::sniperkit::GunHandler>();
}

void FPSInputController::onStart() {
    // The sniper mode aims with on-screen controls, so the mouse must be a finger again.
    if (engine::InputSource* source = engine::InputSource::find(engine())) {
        source->state.requestPointerLock(false);
    }
    sensitivity = startSensitivity;
}

void FPSInputController::onUpdate() {
    const engine::touch::Controls& c = engine::touch::TouchInput::of(engine());
    // Without an input source both key helpers report false, and the touch controls keep working.
    const engine::InputSource* source = engine::InputSource::find(engine());
    auto keyHeld = [&](const char* key) { return source != nullptr && source->state.keyHeld(key); };
    auto keyPressed = [&](const char* key) { return source != nullptr && source->state.keyPressed(key); };

    if (engine::sniperkit::CameraController* motor = FPSmotor.get()) {
        const float scale = sensitivity * LookSensitivity::factor();
        motor->lookDirection = {c.axis(names::lookHorizontal) * scale, c.axis(names::lookVertical) * scale};
        if (keyHeld("left shift")) {
            motor->sprintMultiplier = sprintMultiplier;
        }
        motor->breathHoldTarget = 0;
    }
    engine::sniperkit::GunHandler* gun = gunHanddle.get();
    // Comes after the look update, so the view still turns when there is no gun.
    if (gun == nullptr) {
        return;
    }
    if (c.buttonHeld(names::fire)) {
        gun->shoot();
    }
    if (c.buttonHeld(names::reload)) {
        gun->reload();
        // Cleared before the slider is moved: should setValue lead into SliderToZoom, the value 0
        // equals the remembered one and no zoomAdjust step follows.
        prviousval = 0;
        if (mainSlider) {
            mainSlider->setValue(0);
        }
    }
    if (keyPressed("q")) {
        gun->nextGun();
    }
    for (const ScopeClick& click : scopeClicks) {
        if (keyPressed(click.key)) {
            gun->offsetAdjust(click.step);
        }
    }
}

void FPSInputController::SliderToZoom(const engine::Slider& slider) {
    const float v = slider.value();
    engine::sniperkit::GunHandler* gun = gunHanddle.get();
    if (gun == nullptr) {
        return;
    }
    // Clearing check limits the toggle to the first value above 0. Moving 0, 1, 2 with check set
    // toggles once, and returning to 0 toggles again and sets check for the next time.
    if (v > 0 && check) {
        gun->zoomToggle();
        check = false;
    } else if (v == 0) {
        gun->zoomToggle();
        check = true;
    }
    if (v > static_cast<float>(prviousval)) {
        gun->zoomAdjust(1);
    } else if (v < static_cast<float>(prviousval)) {
        gun->zoomAdjust(-1);
    }
    // Only the whole part is remembered. From 2, a move to 2.6 calls zoomAdjust(1) and stores 2,
    // so 2.7 steps up again, while 1.9 steps down and stores 1.
    prviousval = static_cast<int>(std::trunc(v));
}

} // namespace vantrel
