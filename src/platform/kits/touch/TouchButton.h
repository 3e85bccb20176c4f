#pragma once

#include "platform/core/Vec2.h"
#include "platform/kits/touch/TouchControl.h"

#include <string>

namespace engine::touch {

// Holds a named button while at least one finger is on the widget, wherever that finger first
// landed (sliding a thumb onto the fire button fires). Lifting the last finger releases it.
class TouchButton : public TouchControl {
public:
    std::string buttonName;
    Vec2 size{160, 160};  // canvas units around the object's position

    void feed(const InputState& input, const Screen& screen, Controls& controls) override;
    void letGo() override { held_ = false; }

    bool held() const { return held_; }

private:
    bool held_ = false;
};

} // namespace engine::touch
