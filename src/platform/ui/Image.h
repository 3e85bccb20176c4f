#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <string>

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

// A picture or plain coloured panel. Its object's position is its centre (screen pixels on an
// overlay canvas). `fillAmount` (0 to 1) shows only that part of it, for bars. Disabled, it is
// not drawn.
class Image : public Behaviour {
public:
    std::string sprite;  // name of the picture; empty: a plain panel of `color`
    Color color = Color::white();
    Vec2 size{100, 100};
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;

    void setFillAmount(float fill);
};

} // namespace engine
