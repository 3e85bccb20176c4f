#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace engine {

class GameObject;
struct Screen;

// Overlay widgets are laid out for a 1920x1080 reference screen and stretched to the real one on
// each axis, so a widget authored at a corner stays at that corner on any window shape. Input
// arrives in real screen pixels and is mapped here before it meets a widget.
class CanvasSpace {
public:
    static constexpr Vec2 reference{1920, 1080};

    static Vec2 fromScreen(Vec2 screenPixels, const Screen& screen);
    static Vec2 toScreen(Vec2 canvasPoint, const Screen& screen);
    // The area a widget of `size` covers around its object's position, in canvas units; the
    // object's scale (a popping dialog) scales it.
    static Rect areaOf(const GameObject& widget, Vec2 size);
};

} // namespace engine
