#pragma once

#include "platform/core/Vec2.h"
#include "platform/render/IconShape.h"

#include <cstdint>
#include <span>

namespace engine {

// Silhouettes into one-channel coverage bitmaps, antialiased like the font's glyphs (the font
// rasteriser draws both): outlines filled, holes cut out, whichever way round each was written.
class IconRaster {
public:
    // Blank pixels around the shape, so sampling its edge never picks up a neighbour.
    static constexpr int margin = 1;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The bitmap of `shape` drawn `pixelHeight` tall (the height of its box), margin included.
    static Size size(const IconShape& shape, float pixelHeight);
    // Draws into `pixels` (rows of `stride` bytes, top row first), which must hold size().
    static void draw(const IconShape& shape, float pixelHeight, std::uint8_t* pixels, int stride);
    // Positive when the polygon runs anticlockwise (x right, y up).
    static float signedArea(std::span<const Vec2> polygon);
};

} // namespace engine
