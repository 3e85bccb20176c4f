#pragma once

#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {

// A silhouette made from data, for pictures an icon font does not have (weapons, say): filled
// outlines, with holes cut out of them, in a box of `size` units measured from its bottom-left
// corner, x right and y up. Outlines may overlap (they merge); holes should not overlap one
// another. Which way round a polygon runs does not matter. Shapes that point somewhere (an
// arrow, a gun's muzzle) point along +x.
struct IconShape {
    using Polygon = std::vector<Vec2>;

    Vec2 size;
    std::vector<Polygon> outlines;
    std::vector<Polygon> holes;
    // Unique in the process (IconSet hands them out), so one glyph atlas can keep the drawn
    // shapes of any set apart.
    std::uint32_t id = 0;
};

} // namespace engine
