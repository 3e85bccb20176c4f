/*
 * Lays out the basic pieces of a menu screen on top of UiFactory, which places the panels and
 * labels, and adds the colours, the press handling and the proportions. Sizes inside a button
 * derive from the button's own size, so a content file gives just the outer rectangle. The scene
 * services are separate from the widgets and are created once for a scene.
 */
#include "scenes/builders/MenuWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneLighting.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/builders/UiFactory.h"
#include "scenes/runtime/TouchInputInstaller.h"

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {
// A share of the button's shorter side, so the icon fits in wide and tall buttons alike; the
// caption's share below is of the height.
constexpr float iconShare = 0.64f;
constexpr float captionShare = 0.36f;
} // namespace

engine::Button& MenuWidgets::button(engine::GameObject& parent, const std::string& name, const ButtonLayout& layout,
                                    const MenuColors& colors, std::function<void()> onClick) {
    engine::Image& face = UiFactory::panel(parent, name, layout.at, layout.size, colors.button);
    auto& button = face.gameObject().addComponent<engine::Button>();
    // The button has a size of its own besides the image's, and the two must match for the pressed
    // area to be the one drawn.
    button.size = layout.size;
    if (onClick) {
        button.addListener(std::move(onClick));
    }
    // For a button of 320 by 110 with icon and caption, the icon is 70.4 wide and centred at -105,
    // in a square at the left end. The caption is centred at 55, the middle of what remains from
    // -50 to 160, with a font size of 39.6. Without a caption the icon sits at the centre.
    const float iconSide = iconShare * std::min(layout.size.x, layout.size.y);
    float captionX = 0;
    if (!layout.icon.empty()) {
        const bool alone = layout.caption.empty();
        const float iconX = alone ? 0 : -layout.size.x / 2 + layout.size.y / 2;
        engine::Image& icon = UiFactory::panel(face.gameObject(), "Icon", {iconX, 0}, {iconSide, iconSide}, colors.text);
        icon.sprite = layout.icon;
        captionX = alone ? 0 : layout.size.y / 2;
    }
    if (!layout.caption.empty()) {
        label(face.gameObject(), "Caption", {captionX, 0}, layout.caption, layout.size.y * captionShare, colors.text);
    }
    return button;
}

engine::Image& MenuWidgets::screen(engine::GameObject& parent, const std::string& name, engine::Color color) {
    // Children are placed relative to their parent, so its position is taken off again. Under a
    // parent at 300, 200 a screen centre of 960, 540 becomes 660, 340. It is read once, so a
    // parent moved later takes the panel with it.
    const engine::Vec3 origin = parent.transform().position();
    return UiFactory::panel(parent, name, UiFactory::screenCentre - engine::Vec2{origin.x, origin.y}, UiFactory::screenSize,
                            color);
}

engine::Text& MenuWidgets::label(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                 const std::string& text, float fontSize, engine::Color color) {
    engine::Text& out = UiFactory::label(parent, name, at, text, fontSize);
    out.color = color;
    return out;
}

// The services object is the first root only if the caller runs this before creating anything else
// in the scene.
void MenuWidgets::sceneServices(engine::Scene& scene, const MenuColors& colors) {
    engine::GameObject& services = scene.createObject("SceneServices");
    services.addComponent<TouchInputInstaller>();
    services.addComponent<engine::SceneLighting>().skyColor = colors.backdrop;
}

} // namespace vantrel
