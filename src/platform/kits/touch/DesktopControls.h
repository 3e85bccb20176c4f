#pragma once

namespace engine {
class InputState;
}

namespace engine::touch {

class Controls;

// The keyboard, mouse and game controllers, under the same names as the on-screen controls.
//
//   W A S D / arrows   JoystickHorizontal, JoystickVertical (walkValue; runValue with Shift)
//   mouse motion       HorizontalTouch, VerticalTouch (only while the pointer is locked)
//   left button        ShootSniper      (only while the pointer is locked)
//   right button       SniperZoom       (only while the pointer is locked)
//   R                  ReloadSniper     Space   Assault Crouch     G   GButtonHandler
//   Q / wheel up       WeaponPrevious   E / wheel down   WeaponNext
//   Esc                Pause            F   Interact               V   Toggle3rdPerson
//   controller: left stick move, right stick look, right trigger ShootSniper, left trigger
//   SniperZoom, A Assault Crouch, X ReloadSniper, B GButtonHandler, shoulders WeaponPrevious /
//   WeaponNext, Start Pause.
// A free pointer is a finger on the on-screen controls instead (SdlInput), so its buttons and
// movement are not mapped here as well.
class DesktopControls {
public:
    bool enabled = true;
    float walkValue = 0.7f;
    float runValue = 1.0f;
    // Look axis units per pixel of mouse movement; the right stick is converted to pixels first.
    float mouseLookScale = 1.0f;
    // Pixels per second the right stick at full tilt counts as.
    float stickLookPixelsPerSecond = 900;
    float stickDeadZone = 0.2f;
    float triggerThreshold = 0.5f;

    // Adds this frame's keyboard, mouse and controller input; `realSeconds` is the frame's
    // unscaled length (the stick turns the view at the same rate in slow motion).
    void feed(const InputState& input, float realSeconds, Controls& controls) const;

private:
    void feedKeyboard(const InputState& input, Controls& controls) const;
    void feedMouse(const InputState& input, Controls& controls) const;
    void feedController(const InputState& input, float realSeconds, Controls& controls) const;
};

} // namespace engine::touch
