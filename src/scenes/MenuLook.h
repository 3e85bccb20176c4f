#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <string>

namespace vantrel {

// The colours every menu screen is painted in.
struct MenuColors {
    engine::Color backdrop;
    engine::Color panel;
    engine::Color button;
    engine::Color text;
    engine::Color accent;
    engine::Color link;
};

// A button of a menu as its content file places it: centre and size in reference pixels
// (1920 x 1080, origin bottom left), a caption, an icon of the HUD's icon set, or both.
struct ButtonLayout {
    std::string caption;
    std::string icon;
    engine::Vec2 at;
    engine::Vec2 size;
};

} // namespace vantrel
