/*
 * Turns banner sizes and places in the networks' pixels into rectangles on the overlay canvas,
 * whose y axis runs upwards.
 */
#include "platform/kits/adservices/BannerLayout.h"

namespace engine::ads {

namespace {
constexpr float referenceWidth = 1920;
constexpr float referenceHeight = 1080;
} // namespace

// A 400 x 45 banner at Top becomes 800 x 90, with its left edge at (1920 - 800) / 2 = 560 and its
// lower edge at 1080 - 90 = 990.
Rect BannerLayout::areaOf(AdSize size, AdPosition position) {
    const float w = static_cast<float>(size.width) * referencePerDp;
    const float h = static_cast<float>(size.height) * referencePerDp;
    const float left = 0;
    const float centre = (referenceWidth - w) / 2;
    const float right = referenceWidth - w;
    const float top = referenceHeight - h;
    const float bottom = 0;
    switch (position) {
    case AdPosition::Top: return {centre, top, w, h};
    case AdPosition::Bottom: return {centre, bottom, w, h};
    case AdPosition::TopLeft: return {left, top, w, h};
    case AdPosition::TopRight: return {right, top, w, h};
    case AdPosition::BottomLeft: return {left, bottom, w, h};
    case AdPosition::BottomRight: return {right, bottom, w, h};
    case AdPosition::Center: return {centre, (referenceHeight - h) / 2, w, h};
    }
    // A value outside the enum is placed like Top.
    return {centre, top, w, h};
}

Rect BannerLayout::areaFromTopLeft(int x, int y, int width, int height) {
    const float w = static_cast<float>(width) * referencePerDp;
    const float h = static_cast<float>(height) * referencePerDp;
    // y is measured down to the banner's upper edge, so the height is subtracted too: 320 x 50 at
    // y 490 gives 1080 - 980 - 100 = 0, flush with the bottom.
    return {static_cast<float>(x) * referencePerDp, referenceHeight - static_cast<float>(y) * referencePerDp - h, w, h};
}

} // namespace engine::ads
