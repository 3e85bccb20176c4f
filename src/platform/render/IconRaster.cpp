#include "platform/render/IconRaster.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// The rasteriser takes 16-bit vertices: the box is mapped onto this many steps.
constexpr float steps = 8000.0f;

float pixelsPerUnit(const IconShape& shape, float pixelHeight) { return pixelHeight / std::max(shape.size.y, 1e-6f); }

float stepsPerUnit(const IconShape& shape) { return steps / std::max({shape.size.x, shape.size.y, 1e-6f}); }

// The rasteriser adds up signed coverage, so outlines must all run one way and holes the other.
void addPolygon(std::vector<stbtt_vertex>& out, const IconShape::Polygon& polygon, bool hole, float k) {
    if (polygon.size() < 3) {
        return;
    }
    const bool anticlockwise = IconRaster::signedArea(polygon) > 0;
    const bool reverse = anticlockwise == hole;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p = polygon[reverse ? polygon.size() - 1 - i : i];
        stbtt_vertex v{};
        v.type = i == 0 ? STBTT_vmove : STBTT_vline;
        v.x = static_cast<short>(std::lround(std::clamp(p.x * k, -32000.0f, 32000.0f)));
        v.y = static_cast<short>(std::lround(std::clamp(p.y * k, -32000.0f, 32000.0f)));
        out.push_back(v);
    }
}
} // namespace

float IconRaster::signedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

IconRaster::Size IconRaster::size(const IconShape& shape, float pixelHeight) {
    const float s = pixelsPerUnit(shape, pixelHeight);
    return {static_cast<int>(std::ceil(shape.size.x * s)) + 2 * margin, static_cast<int>(std::ceil(shape.size.y * s)) + 2 * margin};
}

void IconRaster::draw(const IconShape& shape, float pixelHeight, std::uint8_t* pixels, int stride) {
    const Size box = size(shape, pixelHeight);
    const float k = stepsPerUnit(shape);
    std::vector<stbtt_vertex> vertices;
    for (const auto& outline : shape.outlines) {
        addPolygon(vertices, outline, false, k);
    }
    for (const auto& hole : shape.holes) {
        addPolygon(vertices, hole, true, k);
    }
    if (vertices.empty()) {
        return;
    }
    stbtt__bitmap bitmap{box.width, box.height, stride, pixels};
    const float scale = pixelsPerUnit(shape, pixelHeight) / k;
    // As for a glyph: flipped so the top row comes first, the box's top edge at row `margin`.
    const int top = -(box.height - margin);
    stbtt_Rasterize(&bitmap, 0.35f, vertices.data(), static_cast<int>(vertices.size()), scale, scale, 0, 0, -margin, top, 1,
                    nullptr);
}

} // namespace engine
