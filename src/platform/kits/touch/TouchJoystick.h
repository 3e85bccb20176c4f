#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchControl.h"

#include <string>

namespace engine {
class GameObject;
}

namespace engine::touch {

// A round stick: a finger that lands within `radius` of the widget's centre takes it and keeps
// it, wherever it wanders, until it lifts. Its offset from the centre, divided by the radius and
// kept within the unit circle, feeds the two axes. Inside the dead zone (a fraction of the
// radius) it reads 0; beyond it the value rises from 0 so that full deflection still reads 1.
class TouchJoystick : public TouchControl {
public:
    std::string horizontalAxis{names::joystickHorizontal};
    std::string verticalAxis{names::joystickVertical};
    float radius = 120;     // canvas units, scaled with the widget's object
    float deadZone = 0.1f;  // 0..1 of the radius
    // Moved to follow the finger (the stick's knob), if set.
    Ref<GameObject> knob;

    void feed(const InputState& input, const Screen& screen, Controls& controls) override;
    void letGo() override;

    Vec2 value() const { return value_; }
    bool engaged() const { return finger_ >= 0; }

private:
    Vec2 centre() const;
    float scaledRadius() const;
    void follow(Vec2 canvasPoint);
    void placeKnob(Vec2 offset);

    int finger_ = -1;
    Vec2 value_;
};

} // namespace engine::touch
