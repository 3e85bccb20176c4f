#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

// A text label. Its object's position is its centre: screen pixels on an overlay canvas, world
// units on a world-space canvas. Disabled, it is not drawn.
class Text : public Behaviour {
public:
    std::string text;
    float fontSize = 32;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    Vec2 size{200, 50};

    const std::string& getText() const { return text; }
    void setText(std::string value) { text = std::move(value); }
};

} // namespace engine
