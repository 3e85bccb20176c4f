#pragma once

#include "platform/core/Rect.h"
#include "platform/render/UiVertex.h"

#include <cstddef>
#include <vector>

namespace engine {

// Cuts UI triangles to an axis-aligned area (a scroll view's viewport): what lies outside goes,
// triangles across the edge are cut along it, and texture coordinates and colours are carried
// along, so a glyph or a panel half out of view is drawn exactly up to the edge.
class UiClipper {
public:
    // Clips the triangles of `vertices` from `first` on (whole triangles, three vertices each).
    static void clip(std::vector<UiVertex>& vertices, std::size_t first, const Rect& area);
    // The part two areas share; empty (zero size) when they do not meet.
    static Rect overlap(const Rect& a, const Rect& b);

    UiClipper() = delete;
};

} // namespace engine
