#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiVertex.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
enum class FillMethod;
class GameObject;
class IconSet;
class Image;
struct Icon;
class RichText;
class Selectable;
class Slider;
class Text;
class Toggle;

// Turns a canvas's widgets into coloured, textured triangles, in tree order so later siblings
// cover earlier ones. Overlay canvases come out in window pixels (see CanvasSpace), world-space
// ones in world units on each widget's own plane; a widget turned about its z axis is drawn
// turned (hit areas stay upright). On one object the Image is the background, a Toggle's box or
// a Slider's bar goes over it and a Text or RichText on top. A Button tints its object's Image by its state
// (normal, hovered, pressed, disabled); without an Image it draws a panel of that colour. The
// widget with the controller's focus gets a ring around it, over everything on its object. An
// Image whose sprite has an icon in `icons` draws that icon, tinted by its colour, as large as
// fits its box with its shape kept; any other named sprite is a stand-in panel with the name's
// first letter.
// On overlays, everything under a ScrollRect is cut to its viewport (nested ones to the overlap).
class UiPainter {
public:
    UiPainter(FontAtlas& font, std::vector<UiVertex>& out, const IconSet* icons = nullptr)
        : font_(font), out_(out), icons_(icons) {}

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

    // Where a textured shape's corners sample the atlas: `min` and `max` are the corners of a
    // picture's quad; any point between them gets the texture coordinates in proportion.
    struct Texture {
        Vec2 min, max;
        float u0, v0, u1, v1;
        Vec2 at(Vec2 p) const;
    };

    void paintTree(const GameObject& object, const Screen* overlay);
    // The window area a scroll view on `object` lets its subtree show in, if it has one.
    static std::optional<Rect> viewportOf(const GameObject& object, const Screen& overlay);
    static Frame frameFor(const GameObject& object, const Screen* overlay);
    void paintWidgets(const GameObject& object, const Frame& frame);
    void paintImage(const Image& image, const Frame& frame, Color tint);
    // False when the sprite has no icon to draw (none in the set, or no icon font for it).
    bool paintIcon(const Image& image, const Frame& frame, Color c, float fill);
    // The icon's glyph sized to fit `box` (output units) with its shape kept.
    std::optional<Glyph> fitted(const Icon& icon, Vec2 box);
    void paintLetter(char letter, Vec2 half, const Frame& frame, Color background);
    // The part `fill` of the box (or of the texture's quad), shown the Image's way.
    void filled(const Frame& f, Vec2 half, FillMethod method, float fill, Color c, const Texture* texture);
    void paintToggle(const Toggle& toggle, const Frame& frame);
    void paintSlider(const Slider& slider, const Frame& frame);
    void paintText(const Text& text, const Frame& frame);
    void paintRichText(const RichText& text, const Frame& frame);
    void glyph(const Frame& f, const PlacedGlyph& g, Color c);
    void paintFocus(const Selectable& widget, const Frame& frame);

    void rect(const Frame& f, Vec2 min, Vec2 max, Color c, const Texture* texture = nullptr);
    void line(const Frame& f, Vec2 from, Vec2 to, float thickness, Color c);
    void radial(const Frame& f, Vec2 half, float fill, Color c, const Texture* texture = nullptr);
    void vertex(const Frame& f, Vec2 p, float u, float v, Color c);
    void solid(const Frame& f, Vec2 p, Color c);
    void corner(const Frame& f, Vec2 p, Color c, const Texture* texture);

    FontAtlas& font_;
    std::vector<UiVertex>& out_;
    const IconSet* icons_;
    std::optional<Rect> clip_;
};

} // namespace engine
