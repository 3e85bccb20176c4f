#pragma once

#include "platform/content/ContentReader.h"
#include "scenes/MenuLook.h"

#include <array>
#include <string_view>

namespace vantrel {

// The parts the menu screens' content files share: colours, buttons, points and sizes on the
// reference screen. Every bad field is a ContentError naming it.
class MenuContentReader {
public:
    // The icons the menus may name; the HUD's icon set draws them.
    static constexpr std::array<std::string_view, 8> icons{"", "music", "sound", "settings", "back", "shop", "lock", "coins"};

    // { "backdrop", "panel", "button", "text", "accent", "link" }.
    static MenuColors colors(const engine::ContentReader& r);
    // { "caption", "icon", "at", "size" }; a button shows a caption or an icon, or both.
    static ButtonLayout button(const engine::ContentReader& r);
    // [x, y] on the 1920 x 1080 reference screen.
    static engine::Vec2 screenPoint(const engine::ContentReader& r);
    // [width, height], each above 0 and at most the screen's.
    static engine::Vec2 screenSize(const engine::ContentReader& r);
    // A font size in reference pixels.
    static float fontSize(const engine::ContentReader& r);

    MenuContentReader() = delete;
};

} // namespace vantrel
