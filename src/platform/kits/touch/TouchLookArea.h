#pragma once

#include "platform/core/Vec2.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchControl.h"

#include <string>

namespace engine::touch {

// A region of the screen to look around in: a finger that lands inside it is followed until it
// lifts, and its movement each frame in screen pixels, times `scale`, feeds the two axes. A
// still finger reads 0.
class TouchLookArea : public TouchControl {
public:
    std::string horizontalAxis{names::lookHorizontal};
    std::string verticalAxis{names::lookVertical};
    Vec2 size{960, 1080};  // canvas units around the object's position
    float scale = 1.0f;    // axis units per pixel moved

    void feed(const InputState& input, const Screen& screen, Controls& controls) override;
    void letGo() override { finger_ = -1; }

    bool engaged() const { return finger_ >= 0; }

private:
    int finger_ = -1;
};

} // namespace engine::touch
