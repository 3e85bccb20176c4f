#pragma once

#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/ShopStyle.h"

#include <functional>
#include <string>

namespace vantrel {

// The 2D half of a shop page, shared by both shops: a page centred on the screen (widgets at
// offsets from the centre, in reference pixels), its header with the back button, title and
// coin balance, and widgets in the page's colours.
class ShopPageBuilder {
public:
    struct Header {
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Text> coins;
        engine::Ref<vantrel_moneyManagerScript> balance;
    };

    // The page under `parent`, its origin at the screen's centre wherever `parent` is.
    static engine::GameObject& page(engine::GameObject& parent, const std::string& name);
    static Header header(engine::GameObject& page, const std::string& title, const ShopStyle::Look& look);
    static engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                  engine::Vec2 size, const std::string& caption, const ShopStyle::Look& look,
                                  std::function<void()> onClick);
    // A label whose text changes: its box is `width` wide whatever it starts with.
    static engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float width,
                               const std::string& text, float fontSize, engine::Color color,
                               engine::TextAlign align = engine::TextAlign::Center);
    // The coins icon and a price beside it.
    static engine::Text& price(engine::GameObject& parent, engine::Vec2 at, const ShopStyle::Look& look);
    // A hidden message over a shaded strip.
    static engine::Text& notice(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                const std::string& text, const ShopStyle::Look& look);

    ShopPageBuilder() = delete;
};

} // namespace vantrel
