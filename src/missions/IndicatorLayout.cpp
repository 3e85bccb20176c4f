/*
 * Measures the area an indicator covers and finds it a place clear of the areas already taken. A
 * caller passes the rect from footprint to clear and gets a position back; clear tries each
 * direction through slide and accepts the first result that stays in bounds. Nothing is remembered
 * between calls, so an indicator is avoided by later ones only if the caller adds its final rect
 * to `taken`.
 */
#include "missions/IndicatorLayout.h"

#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace vantrel {

namespace {
// Room left between indicators that were slid apart.
constexpr float gap = 4.0f;
// Width of a glyph for its font size, for labels whose text outgrows their box.
constexpr float glyphWidthShare = 0.62f;

// The comparisons are strict, so rects that merely touch, one ending at 100 and the other starting
// there, do not overlap.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Only the way it slides counts: an arrow on the border already pokes out across it.
bool insideAlong(const engine::Rect& a, const engine::Rect& bounds, engine::Vec2 axis) {
    return axis.x != 0 ? a.x >= bounds.x && a.xMax() <= bounds.xMax() : a.y >= bounds.y && a.yMax() <= bounds.yMax();
}

engine::Rect merged(const engine::Rect& a, const engine::Rect& b) {
    // An empty `a` means nothing has been gathered yet; joining it in would stretch the result to
    // its corner.
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

engine::Rect widgetArea(const engine::GameObject& object) {
    engine::Rect area;
    if (const auto* image = object.getComponent<engine::Image>()) {
        area = merged(area, engine::CanvasSpace::areaOf(object, image->size));
    }
    if (const auto* text = object.getComponent<engine::Text>(); text != nullptr && !text->text.empty()) {
        // Ten characters at font size 20 come to 124 units: a box 100 wide is widened to 124,
        // while one 200 wide stays.
        const float written = text->fontSize * glyphWidthShare * static_cast<float>(text->text.size());
        area = merged(area, engine::CanvasSpace::areaOf(object, {std::max(text->size.x, written), text->size.y}));
    }
    return area;
}
} // namespace

engine::Rect IndicatorLayout::footprint(const engine::GameObject& indicator) {
    engine::Rect area = widgetArea(indicator);
    // Goes one level deep: children of children are not measured, and switched-off children take
    // no room.
    for (const auto& child : indicator.children()) {
        if (child->activeSelf()) {
            area = merged(area, widgetArea(*child));
        }
    }
    return area;
}

bool IndicatorLayout::slide(engine::Rect& area, const std::vector<engine::Rect>& taken, float sign, engine::Vec2 axis) {
    // Each pass clears the first rect in the way; a pass that meets none is done.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        const auto blocker = std::find_if(taken.begin(), taken.end(), [&](const engine::Rect& r) { return overlaps(area, r); });
        if (blocker == taken.end()) {
            return true;
        }
        // The sign is already in `along`. For an area from 100 to 140 and a blocker from 120 to
        // 180, the positive way gives 184 - 100 = 84 and the negative way 116 - 140 = -24.
        const float along = axis.x != 0 ? (sign > 0 ? blocker->xMax() + gap - area.x : blocker->x - gap - area.xMax())
                                        : (sign > 0 ? blocker->yMax() + gap - area.y : blocker->y - gap - area.yMax());
        area.x += axis.x * along;
        area.y += axis.y * along;
    }
    return false;
}

engine::Vec2 IndicatorLayout::clear(engine::Vec2 at, engine::Rect area, const std::vector<engine::Rect>& taken,
                                    engine::Vec2 axis, engine::Rect bounds) {
    // An indicator that overlaps nothing keeps its place, even if it lies outside `bounds`.
    if (std::none_of(taken.begin(), taken.end(), [&](const engine::Rect& r) { return overlaps(area, r); })) {
        return at;
    }
    for (float sign : {1.0f, -1.0f}) {
        // Each direction starts from a fresh copy, so a failed first try does not shift the
        // second.
        engine::Rect moved = area;
        if (slide(moved, taken, sign, axis) && insideAlong(moved, bounds, axis)) {
            // `at` need not be a corner of the rect, so it is moved by the distance the rect
            // travelled.
            return {at.x + moved.x - area.x, at.y + moved.y - area.y};
        }
    }
    return at;
}

} // namespace vantrel
