#pragma once

#include "platform/core/Color.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiVertex.h"

#include <vector>

namespace engine {

class Canvas;
class FontAtlas;
class GameObject;
class Image;
class RichText;
class Slider;
class Text;
class Toggle;

// Turns a canvas's widgets into coloured, textured triangles, in tree order so later siblings
// cover earlier ones. Overlay canvases come out in window pixels (see CanvasSpace), world-space
// ones in world units on each widget's own plane. On one object the Image is the background,
// a Toggle's box or a Slider's bar goes over it and a Text or RichText on top. A Button tints its
// object's Image by its state (normal, pressed, disabled); without an Image it draws a panel of
// that colour.
class UiPainter {
public:
    UiPainter(FontAtlas& font, std::vector<UiVertex>& out) : font_(font), out_(out) {}

    void paintOverlay(const Canvas& canvas, const Screen& screen);
    void paintWorld(const Canvas& canvas);
    // A cross with a gap in the middle, centred on the screen, `size` reference pixels across.
    void paintCrosshair(Color color, float size, const Screen& screen);

private:
    // A widget's drawing plane: output = origin + xDir * x + yDir * y, with x and y in output
    // units around the widget's centre; `unitX`/`unitY` turn its authored units into them.
    struct Frame {
        Vec3 origin;
        Vec3 xDir;
        Vec3 yDir;
        float unitX;
        float unitY;
        Vec2 halfSize(Vec2 authored) const { return {authored.x * unitX / 2, authored.y * unitY / 2}; }
    };

    void paintTree(const GameObject& object, const Screen* overlay);
    static Frame frameFor(const GameObject& object, const Screen* overlay);
    void paintWidgets(const GameObject& object, const Frame& frame);
    void paintImage(const Image& image, const Frame& frame, Color tint);
    void paintLetter(char letter, Vec2 half, const Frame& frame, Color background);
    void paintToggle(const Toggle& toggle, const Frame& frame);
    void paintSlider(const Slider& slider, const Frame& frame);
    void paintText(const Text& text, const Frame& frame);
    void paintRichText(const RichText& text, const Frame& frame);
    void glyph(const Frame& f, const PlacedGlyph& g, Color c);

    void rect(const Frame& f, Vec2 min, Vec2 max, Color c);
    void line(const Frame& f, Vec2 from, Vec2 to, float thickness, Color c);
    void radial(const Frame& f, Vec2 half, float fill, Color c);
    void vertex(const Frame& f, Vec2 p, float u, float v, Color c);
    void solid(const Frame& f, Vec2 p, Color c);

    FontAtlas& font_;
    std::vector<UiVertex>& out_;
};

} // namespace engine
