/*
 * Follows one finger by its id and turns its offset from the centre into two axis values. feed
 * first looks for a finger if it has none, then follows or drops it, and adds the value in either
 * case, which is 0 after letGo.
 */
#include "platform/kits/touch/TouchJoystick.h"

#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/input/InputState.h"
#include "platform/kits/touch/Controls.h"

#include <algorithm>
#include <cmath>

namespace engine::touch {

Vec2 TouchJoystick::centre() const {
    const Vec3 p = transform().position();
    return {p.x, p.y};
}

float TouchJoystick::scaledRadius() const {
    const Vec3 s = transform().lossyScale();
    // The larger scale counts, so 120 at scale (1, 2) gives 240; the floor keeps follow from
    // dividing by zero.
    return std::max(radius * std::max(std::abs(s.x), std::abs(s.y)), 1e-3f);
}

void TouchJoystick::feed(const InputState& input, const Screen& screen, Controls& controls) {
    if (finger_ < 0) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch& t = input.touch(i);
            const Vec2 p = CanvasSpace::fromScreen(t.position, screen);
            if (t.phase == TouchPhase::Began && (p - centre()).length() <= scaledRadius()) {
                finger_ = t.fingerId;
                break;
            }
        }
    }
    // Not an else: a finger taken just above already steers in the frame it lands.
    if (finger_ >= 0) {
        const Touch* t = input.touchById(finger_);
        if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            letGo();
        } else {
            follow(CanvasSpace::fromScreen(t->position, screen));
        }
    }
    controls.addAxis(horizontalAxis, value_.x);
    controls.addAxis(verticalAxis, value_.y);
}

void TouchJoystick::follow(Vec2 canvasPoint) {
    Vec2 offset = (canvasPoint - centre()) / scaledRadius();
    const float length = offset.length();
    if (length > 1.0f) {
        offset = offset / length;
    }
    // Placed before the dead zone applies, so the knob moves even while the value is 0.
    placeKnob(offset);
    const float m = std::min(length, 1.0f);
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    // Dividing by m makes the offset a unit vector: with a dead zone of 0.1, 0.55 reads 0.45 / 0.9
    // = 0.5.
    value_ = m <= dz ? Vec2{} : offset * ((m - dz) / (1.0f - dz) / m);
}

void TouchJoystick::letGo() {
    finger_ = -1;
    value_ = {};
    placeKnob({});
}

void TouchJoystick::placeKnob(Vec2 offset) {
    if (GameObject* k = knob.get()) {
        const Vec2 at = centre() + offset * scaledRadius();
        k->transform().setPosition({at.x, at.y, k->transform().position().z});
    }
}

} // namespace engine::touch
