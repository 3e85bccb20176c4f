#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Scene;
} // namespace engine

namespace vantrel {

// Small helpers for the scenes' overlay widgets. Overlay canvases sit at the origin, so a
// widget's position is its centre in reference pixels (1920 x 1080, origin bottom left) plus
// its parents' positions; every helper places the new object at `at` relative to its parent.
class UiFactory {
public:
    static engine::Canvas& overlay(engine::Scene& scene, const std::string& name, int sortOrder);
    static engine::GameObject& node(engine::GameObject& parent, const std::string& name, engine::Vec2 at);
    static engine::Image& panel(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                engine::Color color);
    static engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                               const std::string& text, float fontSize,
                               engine::TextAlign align = engine::TextAlign::Center);
    // A coloured button with its caption; `onClick` runs on every click.
    static engine::Button& button(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                  engine::Vec2 size, const std::string& caption, std::function<void()> onClick);

    static constexpr engine::Vec2 screenCentre{960, 540};
    static constexpr engine::Vec2 screenSize{1920, 1080};

    UiFactory() = delete;
};

} // namespace vantrel
