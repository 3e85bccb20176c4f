/*
 * Turns one frame of keyboard, mouse and pad state into named axes and buttons, keeping nothing
 * between calls. feed runs one pass per device, each adding to the same Controls, so a key and a
 * stick on one axis sum and nothing here clamps the result to 1. Plain one-to-one buttons come
 * from the two tables, while axes, wheel and triggers have code of their own.
 */
#include "platform/kits/touch/DesktopControls.h"

#include "platform/core/Vec2.h"
#include "platform/input/InputState.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/Controls.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine::touch {

namespace {
struct Binding {
    std::string_view input;
    std::string_view control;
};

constexpr Binding keyBindings[] = {
    {"r", names::reload},        {"space", names::jump},      {"g", names::grenade},
    {"q", names::weaponPrevious}, {"e", names::weaponNext},   {"escape", names::pause},
    {"f", names::interact},      {"v", names::toggleThirdPerson},
};

constexpr Binding padBindings[] = {
    {"a", names::jump},           {"x", names::reload},           {"b", names::grenade},
    {"leftshoulder", names::weaponPrevious}, {"rightshoulder", names::weaponNext}, {"start", names::pause},
};

// Works on booleans, so opposite keys cancel to 0 and a key counts once together with its
// alternative: "a" and "left" both held give 0 - 1 = -1, not -2.
float keyAxis(const InputState& input, std::string_view negative, std::string_view positive,
              std::string_view negativeAlt, std::string_view positiveAlt) {
    const bool neg = input.keyHeld(negative) || input.keyHeld(negativeAlt);
    const bool pos = input.keyHeld(positive) || input.keyHeld(positiveAlt);
    return static_cast<float>(pos) - static_cast<float>(neg);
}

// Radial dead zone, rescaled so full tilt still reads 1.
Vec2 stick(const InputState& input, std::string_view x, std::string_view y, float deadZone) {
    Vec2 v{input.controllerAxis(x), input.controllerAxis(y)};
    const float m = std::min(v.length(), 1.0f);
    // The 0.99 cap keeps the divisor 1 - dz above zero.
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    // As dz is at least 0, this also catches a centred stick, whose zero length would otherwise be
    // divided by below.
    if (m <= dz) {
        return {};
    }
    // With a dead zone of 0.2, a tilt of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 in the same
    // direction.
    return v / v.length() * ((m - dz) / (1.0f - dz));
}
} // namespace

void DesktopControls::feed(const InputState& input, float realSeconds, Controls& controls) const {
    if (!enabled) {
        return;
    }
    feedKeyboard(input, controls);
    feedMouse(input, controls);
    feedController(input, realSeconds, controls);
}

void DesktopControls::feedKeyboard(const InputState& input, Controls& controls) const {
    const bool run = input.keyHeld("left shift") || input.keyHeld("right shift");
    const float speed = run ? runValue : walkValue;
    // Each axis is scaled on its own, so at the default walkValue two keys held diagonally give
    // 0.7 on both, a length of about 0.99.
    controls.addAxis(names::joystickHorizontal, keyAxis(input, "a", "d", "left", "right") * speed);
    controls.addAxis(names::joystickVertical, keyAxis(input, "s", "w", "down", "up") * speed);
    for (const Binding& b : keyBindings) {
        if (input.keyHeld(b.input)) {
            controls.hold(b.control);
        }
    }
    if (input.wheel() > 0) {
        controls.press(names::weaponPrevious);
    } else if (input.wheel() < 0) {
        controls.press(names::weaponNext);
    }
}

void DesktopControls::feedMouse(const InputState& input, Controls& controls) const {
    if (!input.pointerLocked()) {
        return;
    }
    const Vec2 delta = input.mouseDelta();
    controls.addAxis(names::lookHorizontal, delta.x * mouseLookScale);
    controls.addAxis(names::lookVertical, delta.y * mouseLookScale);
    if (input.mouseHeld("left")) {
        controls.hold(names::fire);
    }
    if (input.mouseHeld("right")) {
        controls.hold(names::zoom);
    }
}

void DesktopControls::feedController(const InputState& input, float realSeconds, Controls& controls) const {
    const Vec2 move = stick(input, "leftx", "lefty", stickDeadZone);
    controls.addAxis(names::joystickHorizontal, move.x);
    controls.addAxis(names::joystickVertical, move.y);
    // A stick gives a rate, so the frame's length turns it into pixels: at the default 900, full
    // tilt over a 0.02 s frame counts as 18 pixels of mouse movement.
    const Vec2 look = stick(input, "rightx", "righty", stickDeadZone) * (stickLookPixelsPerSecond * realSeconds);
    controls.addAxis(names::lookHorizontal, look.x * mouseLookScale);
    controls.addAxis(names::lookVertical, look.y * mouseLookScale);
    // Triggers are read as axes and become buttons here; a value exactly at the threshold does not
    // count.
    if (input.controllerAxis("righttrigger") > triggerThreshold) {
        controls.hold(names::fire);
    }
    if (input.controllerAxis("lefttrigger") > triggerThreshold) {
        controls.hold(names::zoom);
    }
    for (const Binding& b : padBindings) {
        if (input.controllerHeld(b.input)) {
            controls.hold(b.control);
        }
    }
}

} // namespace engine::touch
