/*
 * Draws polygons into coverage bitmaps and compares sums of pixels with areas worked out by hand,
 * so no reference picture is needed. The draw helper asks for the bitmap's size, allocates it and
 * has the shape drawn into it; the sums then count a half covered pixel as half. The shapes share
 * a 40 x 40 box with y up, while bitmap rows run from the top down.
 */
#include "platform/render/IconRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

using engine::IconRaster;
using engine::IconShape;
using engine::Vec2;

namespace {

struct Drawn {
    IconRaster::Size size;
    std::vector<std::uint8_t> pixels;
    // Covered pixels, partial ones in proportion.
    double coverage() const { return std::accumulate(pixels.begin(), pixels.end(), 0.0) / 255.0; }
    // Row 0 is the top row of the bitmap, margin included.
    double rowCoverage(int row) const {
        const auto from = pixels.begin() + row * size.width;
        return std::accumulate(from, from + size.width, 0.0) / 255.0;
    }
};

Drawn draw(const IconShape& shape, float pixelHeight) {
    Drawn d;
    d.size = IconRaster::size(shape, pixelHeight);
    d.pixels.assign(static_cast<std::size_t>(d.size.width * d.size.height), 0);
    // The rasterizer writes into memory that the caller owns, so the buffer must have the size
    // asked for above, and the row length goes along.
    IconRaster::draw(shape, pixelHeight, d.pixels.data(), d.size.width);
    return d;
}

IconShape::Polygon reversed(IconShape::Polygon p) {
    std::reverse(p.begin(), p.end());
    return p;
}

const IconShape::Polygon square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
const IconShape::Polygon rasterTriangle{{0, 0}, {40, 0}, {0, 40}};
const IconShape::Polygon ell{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
const IconShape::Polygon middle{{15, 15}, {25, 15}, {25, 25}, {15, 25}};

TEST(IconRaster, CoversTheAreaOfItsPolygonsWhicheverWayTheyRun) {
    struct Case {
        const char* name;
        IconShape shape;
        double area;  // in box units
    };
    const Case cases[] = {
        {"square", {{40, 40}, {square}, {}, 0}, 400},
        {"square run the other way", {{40, 40}, {reversed(square)}, {}, 0}, 400},
        {"triangle", {{40, 40}, {rasterTriangle}, {}, 0}, 800},
        {"L", {{40, 40}, {ell}, {}, 0}, 700},
        {"square with a hole", {{40, 40}, {square}, {middle}, 0}, 300},
        {"hole run the same way as its outline", {{40, 40}, {square}, {reversed(middle)}, 0}, 300},
        {"two overlapping outlines merge", {{40, 40}, {square, middle}, {}, 0}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float pixelHeight = 80;  // two pixels a unit
        const Drawn d = draw(c.shape, pixelHeight);
        // Two pixels a unit make four pixels per unit of area: the square's 400 becomes 1600, give
        // or take 32. The hole takes 100 off, which leaves 300 and so 1200.
        EXPECT_NEAR(d.coverage(), c.area * 4, 0.02 * c.area * 4);
    }
}

TEST(IconRaster, TheBitmapHoldsTheBoxAndAMarginWithYUp) {
    // A bar across the top quarter of a 40 x 40 box.
    const IconShape shape{{40, 40}, {{{0, 30}, {40, 30}, {40, 40}, {0, 40}}}, {}, 0};
    const Drawn d = draw(shape, 20);
    EXPECT_EQ(d.size.width, 20 + 2 * IconRaster::margin);
    EXPECT_EQ(d.size.height, 20 + 2 * IconRaster::margin);
    EXPECT_EQ(d.rowCoverage(0), 0) << "the margin";
    EXPECT_NEAR(d.rowCoverage(IconRaster::margin), 20, 0.5) << "the top row of the box is full";
    EXPECT_EQ(d.rowCoverage(d.size.height - 1 - IconRaster::margin), 0) << "and the bottom one empty";
}

TEST(IconRaster, SignedAreaIsPositiveAnticlockwise) {
    EXPECT_FLOAT_EQ(IconRaster::signedArea(square), 400);
    EXPECT_FLOAT_EQ(IconRaster::signedArea(reversed(square)), -400);
    // Points on one line enclose nothing.
    EXPECT_FLOAT_EQ(IconRaster::signedArea(std::vector<Vec2>{{0, 0}, {10, 10}, {20, 20}}), 0);
}

} // namespace
