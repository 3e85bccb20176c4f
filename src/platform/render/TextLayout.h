#pragma once

#include "platform/render/FontAtlas.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One glyph of laid-out text: its quad in pixels around the centre of the text's box, y up.
struct PlacedGlyph {
    Glyph glyph;
    float penX = 0;
    float baseline = 0;
    float left() const { return penX + glyph.x0; }
    float right() const { return penX + glyph.x1; }
    float bottom() const { return baseline + glyph.y0; }
    float top() const { return baseline + glyph.y1; }
};

// Lines broken at '\n' and, when a box width is given, wrapped between words to fit it; each line
// aligned in the box, the block centred vertically on it.
class TextLayout {
public:
    static std::vector<PlacedGlyph> layout(FontAtlas& font, std::string_view utf8, float pixelSize, float boxWidth,
                                           TextAlign align);
    // Malformed bytes become U+FFFD, so a bad string still shows where it went wrong.
    static std::u32string decodeUtf8(std::string_view utf8);

private:
    static std::vector<std::u32string> wrap(FontAtlas& font, const std::u32string& text, float pixelSize, float boxWidth);
    static float width(FontAtlas& font, const std::u32string& line, float pixelSize);
};

} // namespace engine
