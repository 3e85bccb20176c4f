/*
 * Walks a canvas's object tree depth first and appends the triangles of active objects to the
 * shared vertex list, parents before children. A Frame is worked out per object, the widgets'
 * shapes are laid out in it around (0, 0), and vertex() turns those points into output positions.
 * The clip area is state of the walk: an object is cut to what its ancestors left, and a
 * ScrollRect narrows it for its subtree only. Overlay and world canvases share this path; the
 * Screen pointer, null for world canvases, tells them apart.
 */
#include "platform/render/UiPainter.h"

#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/IconSet.h"
#include "platform/render/RichTextLayout.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiClipper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;
// How much of an Image's box its icon fills: glyphs' outlines reach their edges, so they get a
// little more room around them than silhouettes, which carry their own margin.
constexpr float glyphShare = 0.8f;
constexpr float shapeShare = 0.92f;
// The size the icon font is asked at to learn a glyph's proportions.
constexpr float probeSize = 64;
// The controller focus's ring: authored pixels off the widget's edge and thick.
constexpr float focusGap = 4;
constexpr float focusWidth = 5;
constexpr Color focusColor{1.0f, 0.78f, 0.15f, 1};

// Channels are not clamped: a white Image under a hovered Button's default 1.35 tint leaves here
// at 1.35.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color faded(Color c, bool interactable) { return interactable ? c : Color{c.r, c.g, c.b, c.a * 0.5f}; }

// Null for a missing component and for a disabled one, so callers need a single test. Whether the
// object itself is active is settled earlier, in paintTree.
template <class T>
const T* enabledOn(const GameObject& o) {
    const T* t = o.getComponent<T>();
    return t != nullptr && t->enabled() ? t : nullptr;
}

// `v` on the screen's plane, as a unit vector; `otherwise` when it stands across it.
Vec3 flat(Vec3 v, Vec3 otherwise) {
    // Dropping z and normalizing undoes foreshortening: a right axis turned 60 degrees about y,
    // (0.5, 0, z), becomes (1, 0, 0), so the widget keeps its full width.
    const Vec3 f{v.x, v.y, 0};
    return f.sqrLength() > 1e-8f ? f.normalized() : otherwise;
}

// Where a ray from the centre at `angle` (clockwise from straight up) leaves a box.
Vec2 boxEdge(float angle, Vec2 half) {
    // Sine gives x and cosine y because the angle starts at straight up, not at the x axis.
    const Vec2 d{std::sin(angle), std::cos(angle)};
    // The distance along the ray to the side walls; a ray running parallel to them gets a huge
    // one, so the other pair decides and nothing divides by zero.
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    // The nearer wall is where the ray leaves: for half (50, 20) at a quarter turn, tx is 50 and
    // ty huge, giving (50, 0).
    return d * std::min(tx, ty);
}
} // namespace

void UiPainter::paintOverlay(const Canvas& canvas, const Screen& screen) { paintTree(canvas.gameObject(), &screen); }

void UiPainter::paintWorld(const Canvas& canvas) { paintTree(canvas.gameObject(), nullptr); }

void UiPainter::paintTree(const GameObject& object, const Screen* overlay) {
    // Returning here drops the whole subtree. A merely disabled widget is skipped in paintWidgets
    // instead, and its children are still visited.
    if (!object.activeInHierarchy()) {
        return;
    }
    // The list may already hold other objects' triangles; clipping from this index on leaves those
    // alone.
    const std::size_t first = out_.size();
    paintWidgets(object, frameFor(object, overlay));
    if (clip_) {
        UiClipper::clip(out_, first, *clip_);
    }
    // Taken after the object's own widgets are cut, so a ScrollRect's viewport limits its children
    // but not its own background.
    const std::optional<Rect> outer = clip_;
    if (overlay != nullptr) {
        if (const auto viewport = viewportOf(object, *overlay)) {
            // Viewports that do not meet leave an empty area here, which is not the same as no
            // area: the children are still cut, to nothing.
            clip_ = clip_ ? UiClipper::overlap(*clip_, *viewport) : *viewport;
        }
    }
    for (const auto& child : object.children()) {
        paintTree(*child, overlay);
    }
    // Without this, the siblings painted next would be cut to this object's viewport too.
    clip_ = outer;
}

std::optional<Rect> UiPainter::viewportOf(const GameObject& object, const Screen& overlay) {
    const ScrollRect* view = enabledOn<ScrollRect>(object);
    if (view == nullptr) {
        return std::nullopt;
    }
    const Rect area = CanvasSpace::areaOf(object, view->size);
    // Both corners are converted and the size taken from their difference, since a Rect stores a
    // corner and a size, not two corners.
    const Vec2 low = CanvasSpace::toScreen({area.x, area.y}, overlay);
    const Vec2 high = CanvasSpace::toScreen({area.xMax(), area.yMax()}, overlay);
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

UiPainter::Frame UiPainter::frameFor(const GameObject& object, const Screen* overlay) {
    const Transform& t = object.transform();
    const Vec3 s = t.lossyScale();
    if (overlay != nullptr) {
        const Vec3 p = t.position();
        const Vec2 centre = CanvasSpace::toScreen({p.x, p.y}, *overlay);
        // The converted point (1, 1) serves as the pixels per authored unit on each axis, which
        // relies on toScreen scaling without an offset.
        const Vec2 unit = CanvasSpace::toScreen({1, 1}, *overlay);
        // A widget turned about the view axis (an arrow pointing the way) is drawn turned.
        return {{centre.x, centre.y, 0}, flat(t.right(), Vec3::right()), flat(t.up(), Vec3::up()),
                unit.x * std::fabs(s.x), unit.y * std::fabs(s.y)};
    }
    // A mirrored (negative) scale counts by its size only, here and above, so half sizes keep
    // their sign and a box's min stays below its max.
    return {t.position(), t.right(), t.up(), std::fabs(s.x), std::fabs(s.y)};
}

void UiPainter::paintWidgets(const GameObject& object, const Frame& frame) {
    const Button* button = enabledOn<Button>(object);
    const Color tint = button != nullptr ? button->tint() : Color::white();
    // A disabled Image counts as none, so the Button then falls back to its own panel.
    if (const Image* image = enabledOn<Image>(object)) {
        paintImage(*image, frame, tint);
    } else if (button != nullptr) {
        const Vec2 half = frame.halfSize(button->size);
        rect(frame, {-half.x, -half.y}, half, tint);
    }
    if (const Toggle* toggle = enabledOn<Toggle>(object)) {
        paintToggle(*toggle, frame);
    }
    if (const Slider* slider = enabledOn<Slider>(object)) {
        paintSlider(*slider, frame);
    }
    if (const Text* text = enabledOn<Text>(object)) {
        paintText(*text, frame);
    }
    if (const RichText* rich = enabledOn<RichText>(object)) {
        paintRichText(*rich, frame);
    }
    if (const Selectable* s = enabledOn<Selectable>(object); s != nullptr && s->focused()) {
        paintFocus(*s, frame);
    }
}

// A ring just outside the widget, thick enough to find from the sofa.
void UiPainter::paintFocus(const Selectable& widget, const Frame& frame) {
    const Vec2 half = frame.halfSize(widget.size);
    // The smaller unit is used on both axes, so the ring is equally thick on all sides of a
    // stretched canvas. With units of 1, a 200 by 80 widget has its ring from (104, 44) out to
    // (109, 49).
    const float unit = std::min(frame.unitX, frame.unitY);
    const float gap = focusGap * unit;
    const float width = focusWidth * unit;
    const Vec2 in{half.x + gap, half.y + gap};
    const Vec2 out{in.x + width, in.y + width};
    // The top and bottom strips take the corners and the side strips fit between them, so no part
    // is painted twice.
    rect(frame, {-out.x, in.y}, {out.x, out.y}, focusColor);
    rect(frame, {-out.x, -out.y}, {out.x, -in.y}, focusColor);
    rect(frame, {-out.x, -in.y}, {-in.x, in.y}, focusColor);
    rect(frame, {in.x, -in.y}, {out.x, in.y}, focusColor);
}

void UiPainter::paintImage(const Image& image, const Frame& frame, Color tint) {
    const Color c = times(image.color, tint);
    // The field is public and can be written without setFillAmount, so its range is enforced again
    // here.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (c.a <= 0 || fill <= 0) {
        return;
    }
    if (!image.sprite.empty() && paintIcon(image, frame, c, fill)) {
        return;
    }
    const Vec2 half = frame.halfSize(image.size);
    filled(frame, half, image.fillMethod, fill, c, nullptr);
    if (!image.sprite.empty()) {
        paintLetter(image.sprite.front(), half, frame, c);
    }
}

bool UiPainter::paintIcon(const Image& image, const Frame& frame, Color c, float fill) {
    const Icon* icon = icons_ != nullptr ? icons_->forSprite(image.sprite) : nullptr;
    if (icon == nullptr) {
        return false;
    }
    // Pictures keep their shape however the canvas is stretched, as letters do.
    const float unit = std::min(frame.unitX, frame.unitY);
    const Frame flat{frame.origin, frame.xDir, frame.yDir, unit, unit};
    const std::optional<Glyph> g = fitted(*icon, flat.halfSize(image.size) * 2);
    if (!g) {
        return false;
    }
    if (!g->visible()) {
        return true;  // the atlas is full this frame; it is drawn again from the next
    }
    // The glyph's quad need not lie around its origin, so it is shifted to the widget's centre: x
    // from 2 to 42 becomes -20 to 20.
    const Vec2 centre{(g->x0 + g->x1) / 2, (g->y0 + g->y1) / 2};
    const Texture texture{{g->x0 - centre.x, g->y0 - centre.y}, {g->x1 - centre.x, g->y1 - centre.y}, g->u0, g->v0, g->u1, g->v1};
    // Once centred, the quad's max is also its half size, so the fill is measured across the
    // picture itself and not across the Image's box.
    filled(flat, texture.max, image.fillMethod, fill, c, &texture);
    return true;
}

std::optional<Glyph> UiPainter::fitted(const Icon& icon, Vec2 box) {
    if (icon.kind == Icon::Kind::Shape) {
        const Vec2 size = icon.shape.size;
        // The tighter axis decides: a 2 by 1 shape in a 100 by 100 box gets k = min(46, 92) = 46
        // and is asked for at height 46, which makes it 92 wide. The floor of 1e-6 prevents
        // division by zero.
        const float k = std::min(box.x * shapeShare / std::max(size.x, 1e-6f), box.y * shapeShare / std::max(size.y, 1e-6f));
        return font_.shapeGlyph(icon.shape, size.y * k);
    }
    const std::optional<Glyph> probe = font_.iconGlyph(icon.codepoint, probeSize);
    if (!probe || !probe->visible()) {
        return probe;
    }
    // Glyphs are taken to grow in proportion to the size asked for: one 40 by 50 at the probe
    // size, in a 100 by 100 box, gets k = min(2, 1.6) = 1.6 and is asked for at 102.4.
    const float k = std::min(box.x * glyphShare / (probe->x1 - probe->x0), box.y * glyphShare / (probe->y1 - probe->y0));
    return font_.iconGlyph(icon.codepoint, probeSize * k);
}

// Horizontal grows from the left and vertical from the bottom: with half.x 50 and fill 0.25 the
// right edge lies at -25. The texture still describes the full quad, so a picture is cut off and
// not squeezed.
void UiPainter::filled(const Frame& f, Vec2 half, FillMethod method, float fill, Color c, const Texture* texture) {
    switch (method) {
    case FillMethod::Horizontal: rect(f, {-half.x, -half.y}, {-half.x + 2 * half.x * fill, half.y}, c, texture); break;
    case FillMethod::Vertical: rect(f, {-half.x, -half.y}, {half.x, -half.y + 2 * half.y * fill}, c, texture); break;
    case FillMethod::Radial: radial(f, half, fill, c, texture); break;
    }
}

// Named pictures without an icon are stand-ins: the panel with the name's first letter on it.
void UiPainter::paintLetter(char letter, Vec2 half, const Frame& frame, Color background) {
    // Picks ink that contrasts with the panel: (0.1, 0.6, 0.2) weighs 0.406, so its letter is
    // white. The ink takes the panel's alpha so both fade together.
    const float luminance = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
    const Color ink = luminance > 0.5f ? Color{0, 0, 0, background.a} : Color{1, 1, 1, background.a};
    const float px = 1.2f * std::min(half.x, half.y);
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the detour through unsigned char.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const PlacedGlyph& g : TextLayout::layout(font_, std::string(1, upper), px, 0, TextAlign::Center)) {
        const Glyph& q = g.glyph;
        vertex(frame, {g.left(), g.bottom()}, q.u0, q.v1, ink);
        vertex(frame, {g.right(), g.bottom()}, q.u1, q.v1, ink);
        vertex(frame, {g.right(), g.top()}, q.u1, q.v0, ink);
        vertex(frame, {g.left(), g.bottom()}, q.u0, q.v1, ink);
        vertex(frame, {g.right(), g.top()}, q.u1, q.v0, ink);
        vertex(frame, {g.left(), g.top()}, q.u0, q.v0, ink);
    }
}

void UiPainter::paintToggle(const Toggle& toggle, const Frame& frame) {
    const Vec2 half = frame.halfSize(toggle.size);
    // The box is a square on the shorter side, centred, so a wide toggle does not stretch it.
    const float r = std::min(half.x, half.y);
    const float border = 0.12f * r;
    rect(frame, {-r, -r}, {r, r}, faded({0.15f, 0.15f, 0.15f, 1}, toggle.interactable));
    // Painted over the dark square, leaving its rim visible as the border; the order matters.
    rect(frame, {-r + border, -r + border}, {r - border, r - border}, faded({0.95f, 0.95f, 0.95f, 1}, toggle.interactable));
    if (toggle.isOn()) {
        const Color check = faded({0.1f, 0.6f, 0.2f, 1}, toggle.interactable);
        // The check mark is two strokes sharing this point, all in fractions of r: for r = 50 it
        // goes from (-27.5, 0) to (-7.5, -22.5) to (30, 27.5).
        const Vec2 elbow{-0.15f * r, -0.45f * r};
        line(frame, {-0.55f * r, 0.0f}, elbow, 0.22f * r, check);
        line(frame, elbow, {0.6f * r, 0.55f * r}, 0.22f * r, check);
    }
}

void UiPainter::paintSlider(const Slider& slider, const Frame& frame) {
    const Vec2 half = frame.halfSize(slider.size);
    const bool across = half.x >= half.y;  // taller than wide runs bottom to top
    const float length = across ? half.x : half.y;
    const float thickness = across ? half.y : half.x;
    const float t = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    // Maps 0 to 1 onto the bar's two ends: with length 100, t = 0.25 gives -50.
    const float at = -length + 2 * length * t;
    // Takes positions along the slider and a half width across it, so the three boxes below are
    // written once for both directions.
    auto box = [&](float from, float to, float halfWidth, Color c) {
        if (across) {
            rect(frame, {from, -halfWidth}, {to, halfWidth}, c);
        } else {
            rect(frame, {-halfWidth, from}, {halfWidth, to}, c);
        }
    };
    box(-length, length, 0.3f * thickness, faded({0.25f, 0.25f, 0.25f, 0.9f}, slider.interactable));
    box(-length, at, 0.3f * thickness, faded({0.3f, 0.6f, 1.0f, 1}, slider.interactable));
    // Last, so it covers the bar. It is centred on the value and therefore reaches past the bar's
    // end at 0 and 1.
    box(at - 0.9f * thickness, at + 0.9f * thickness, 0.9f * thickness, faded({0.95f, 0.95f, 0.95f, 1}, slider.interactable));
}

void UiPainter::paintText(const Text& text, const Frame& frame) {
    if (text.text.empty() || text.color.a <= 0) {
        return;
    }
    // Letters keep their shape however the canvas is stretched.
    const float unit = std::min(frame.unitX, frame.unitY);
    const Frame flat{frame.origin, frame.xDir, frame.yDir, unit, unit};
    const float px = text.fontSize * unit;
    // The wrap width follows the horizontal unit while the letters follow the smaller one, so a
    // canvas stretched sideways fits more letters on a line.
    const float boxWidth = text.size.x * frame.unitX;
    for (const PlacedGlyph& g : TextLayout::layout(font_, text.text, px, boxWidth, text.align)) {
        const Glyph& q = g.glyph;
        const Color c = text.color;
        vertex(flat, {g.left(), g.bottom()}, q.u0, q.v1, c);
        vertex(flat, {g.right(), g.bottom()}, q.u1, q.v1, c);
        vertex(flat, {g.right(), g.top()}, q.u1, q.v0, c);
        vertex(flat, {g.left(), g.bottom()}, q.u0, q.v1, c);
        vertex(flat, {g.right(), g.top()}, q.u1, q.v0, c);
        vertex(flat, {g.left(), g.top()}, q.u0, q.v0, c);
    }
}

// Two triangles sharing the diagonal from min to max. Each point looks up its own texture
// coordinates, so a partial rectangle shows the matching part of the picture.
void UiPainter::rect(const Frame& f, Vec2 min, Vec2 max, Color c, const Texture* texture) {
    corner(f, min, c, texture);
    corner(f, {max.x, min.y}, c, texture);
    corner(f, max, c, texture);
    corner(f, min, c, texture);
    corner(f, max, c, texture);
    corner(f, {min.x, max.y}, c, texture);
}

// Laid out exactly as the pointer lays it out (RichTextLinks), so a link is pressed where it shows.
void UiPainter::paintRichText(const RichText& text, const Frame& frame) {
    if (text.text.empty()) {
        return;
    }
    const float unit = std::min(frame.unitX, frame.unitY);
    const Frame flat{frame.origin, frame.xDir, frame.yDir, unit, unit};
    const float px = text.fontSize * unit;
    // Kept for the whole method because each laid-out glyph refers to its run by index into this
    // list.
    const auto runs = text.runs();
    const RichTextLayout::Result laid = RichTextLayout::layout(font_, runs, px, text.size.x * frame.unitX, text.align);
    for (const RichTextLayout::RunGlyph& g : laid.glyphs) {
        glyph(flat, g.placed, runs[g.run].isLink() ? text.linkColor : text.color);
    }
    const float thickness = std::max(1.0f, 0.06f * px);
    for (const RichTextLayout::LinkArea& a : laid.links) {
        // The underline's upper edge, 12% of the font size below the baseline; the thickness grows
        // downward from it.
        const float y = a.baseline - 0.12f * px;
        rect(flat, {a.left, y - thickness}, {a.right, y}, text.linkColor);
    }
}

// v1 goes with the bottom corners because v grows downward in the atlas while y grows upward here.
void UiPainter::glyph(const Frame& f, const PlacedGlyph& g, Color c) {
    const Glyph& q = g.glyph;
    vertex(f, {g.left(), g.bottom()}, q.u0, q.v1, c);
    vertex(f, {g.right(), g.bottom()}, q.u1, q.v1, c);
    vertex(f, {g.right(), g.top()}, q.u1, q.v0, c);
    vertex(f, {g.left(), g.bottom()}, q.u0, q.v1, c);
    vertex(f, {g.right(), g.top()}, q.u1, q.v0, c);
    vertex(f, {g.left(), g.top()}, q.u0, q.v0, c);
}

void UiPainter::line(const Frame& f, Vec2 from, Vec2 to, float thickness, Color c) {
    const Vec2 d = to - from;
    const float len = d.length();
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0) {
        return;
    }
    // The direction turned a quarter and scaled to half the thickness: from (0, 0) to (10, 0) at
    // thickness 4, n is (0, 2).
    const Vec2 n = Vec2{-d.y, d.x} * (thickness / 2 / len);
    solid(f, from - n, c);
    solid(f, to - n, c);
    solid(f, to + n, c);
    solid(f, from - n, c);
    solid(f, to + n, c);
    solid(f, from + n, c);
}

// Clockwise from twelve o'clock; the box's corners are among the fan's points so its edges stay
// straight.
void UiPainter::radial(const Frame& f, Vec2 half, float fill, Color c, const Texture* texture) {
    const float end = 2 * pi * fill;
    // The arguments are swapped from the usual y, x order to measure from straight up; a square
    // gives 45 degrees.
    const float toCorner = std::atan2(half.x, half.y);
    std::vector<float> angles{0};
    // Listed in rising order, and those at or past the end are left out, so the fan never folds
    // back. A square at fill 0.5 gets 0, 45, 135 and 180 degrees: three triangles.
    for (float a : {toCorner, pi - toCorner, pi + toCorner, 2 * pi - toCorner}) {
        if (a < end) {
            angles.push_back(a);
        }
    }
    angles.push_back(end);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        corner(f, {0, 0}, c, texture);
        corner(f, boxEdge(angles[i], half), c, texture);
        corner(f, boxEdge(angles[i + 1], half), c, texture);
    }
}

void UiPainter::paintCrosshair(Color color, float size, const Screen& screen) {
    // The same scale as the overlay widgets, but square so the cross keeps its shape.
    const float unit = std::min(static_cast<float>(screen.width) / 1920.0f, static_cast<float>(screen.height) / 1080.0f);
    // Units of 1 around the window's centre make the coordinates below plain pixels, so the scale
    // is applied by hand.
    const Frame f{{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1};
    const float arm = size * unit / 2;
    // At 1920 by 1080 a size of 40 gives arms from 6 to 20 pixels off the centre, 3 thick; on
    // small windows the thickness stops shrinking at 2.
    const float gap = arm * 0.3f;
    const float thick = std::max(2.0f, 3.0f * unit);
    line(f, {-arm, 0}, {-gap, 0}, thick, color);
    line(f, {gap, 0}, {arm, 0}, thick, color);
    line(f, {0, -arm}, {0, -gap}, thick, color);
    line(f, {0, gap}, {0, arm}, thick, color);
}

void UiPainter::vertex(const Frame& f, Vec2 p, float u, float v, Color c) {
    const Vec3 w = f.origin + f.xDir * p.x + f.yDir * p.y;
    out_.push_back({w.x, w.y, w.z, u, v, c.r, c.g, c.b, c.a});
}

void UiPainter::solid(const Frame& f, Vec2 p, Color c) { vertex(f, p, font_.whiteU(), font_.whiteV(), c); }

void UiPainter::corner(const Frame& f, Vec2 p, Color c, const Texture* texture) {
    if (texture == nullptr) {
        solid(f, p, c);
        return;
    }
    const Vec2 uv = texture->at(p);
    vertex(f, p, uv.x, uv.y, c);
}

// Linear between the quad's corners: a point a quarter of the way across gets a u a quarter of the
// way from u0 to u1. A quad without extent on an axis counts as 0 there, avoiding a division by
// zero.
Vec2 UiPainter::Texture::at(Vec2 p) const {
    const float x = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0;
    const float y = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0;
    // v runs down the atlas: the quad's top edge is v0.
    return {u0 + (u1 - u0) * x, v1 + (v0 - v1) * y};
}

} // namespace engine
