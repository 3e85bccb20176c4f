#pragma once

#include "platform/render/IconShape.h"

namespace engine {

// A picture the UI can draw in place of a named sprite: a glyph of the icon font, or a
// silhouette made from data.
struct Icon {
    enum class Kind { Glyph, Shape };

    Kind kind = Kind::Glyph;
    char32_t codepoint = 0;  // Kind::Glyph
    IconShape shape;         // Kind::Shape
};

} // namespace engine
