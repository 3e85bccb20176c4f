#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/Text.h"

#include <cstddef>
#include <vector>

namespace engine {

class FontAtlas;

// Rich text laid out as TextLayout lays out plain text (lines broken at '\n' and wrapped between
// words to the box, aligned, the block centred on the box), remembering which run each glyph
// came from and where each link's words lie, so the painter and the pointer agree on them.
class RichTextLayout {
public:
    struct RunGlyph {
        PlacedGlyph placed;
        std::size_t run;
    };
    // A link's words on one line, in pixels around the centre of the text's box, y up.
    struct LinkArea {
        std::size_t run;
        float left, right, bottom, top, baseline;
        bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    };
    struct Result {
        std::vector<RunGlyph> glyphs;
        std::vector<LinkArea> links;
    };

    static Result layout(FontAtlas& font, const std::vector<RichTextRun>& runs, float pixelSize, float boxWidth,
                         TextAlign align);

private:
    struct Letter {
        char32_t c;
        std::size_t run;
    };
    using Line = std::vector<Letter>;
    static std::vector<Line> wrap(FontAtlas& font, const Line& text, float pixelSize, float boxWidth);
    static float width(FontAtlas& font, const Line& line, float pixelSize);
    static void place(FontAtlas& font, const std::vector<RichTextRun>& runs, const Line& line, float pen,
                      float baseline, float pixelSize, Result& out);
};

} // namespace engine
