#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The content's offset from the viewport's centre for a normalised position t on one axis.
float offsetFor(float t, float range) { return (1 - 2 * t) * range / 2; }

// The normalised position after moving the content by `delta` on one axis.
float movedBy(float t, float range, float delta) {
    if (range <= 0) {
        return t;
    }
    const float offset = std::clamp(offsetFor(t, range) + delta, -range / 2, range / 2);
    return 0.5f - offset / range;
}

bool usable(float t) { return std::isfinite(t); }
} // namespace

void ScrollRect::setHorizontalNormalizedPosition(float t) {
    if (usable(t)) {
        position_.x = std::clamp(t, 0.0f, 1.0f);
        place();
    }
}

void ScrollRect::setVerticalNormalizedPosition(float t) {
    if (usable(t)) {
        position_.y = std::clamp(t, 0.0f, 1.0f);
        place();
    }
}

Vec2 ScrollRect::range() const {
    return {std::max(contentSize.x - size.x, 0.0f), std::max(contentSize.y - size.y, 0.0f)};
}

void ScrollRect::scrollBy(Vec2 delta) {
    const Vec2 r = range();
    if (horizontal) {
        position_.x = movedBy(position_.x, r.x, delta.x);
    }
    if (vertical) {
        position_.y = movedBy(position_.y, r.y, delta.y);
    }
    place();
}

void ScrollRect::place() {
    if (!content) {
        return;
    }
    const Vec2 r = range();
    Transform& t = content->transform();
    t.setLocalPosition({offsetFor(position_.x, r.x), offsetFor(position_.y, r.y), t.localPosition().z});
}

} // namespace engine
