#pragma once

#include "scenes/MenuLook.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
} // namespace engine

namespace vantrel {

// The widgets of the menu screens, painted in a screen's MenuColors. Positions are reference
// pixels relative to the parent, as in UiFactory.
class MenuWidgets {
public:
    // A button as its content file lays it out: its face, then the icon (an Image named after the
    // icon set's picture, on the left when there is a caption too), then the caption. An empty
    // `onClick` leaves the wiring to the caller.
    static engine::Button& button(engine::GameObject& parent, const std::string& name, const ButtonLayout& layout,
                                  const MenuColors& colors, std::function<void()> onClick);
    // A panel covering the whole reference screen; it also catches every press that reaches it,
    // so whatever lies under it cannot be pressed.
    static engine::Image& screen(engine::GameObject& parent, const std::string& name, engine::Color color);
    static engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                               const std::string& text, float fontSize, engine::Color color);
    // The scene's first root: the touch kit's installer and the clear colour behind the overlays.
    static void sceneServices(engine::Scene& scene, const MenuColors& colors);

    MenuWidgets() = delete;
};

} // namespace vantrel
