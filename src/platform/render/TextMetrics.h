#pragma once

namespace engine {

class FontAtlas;

// The game's font for measuring text outside the renderer: which link of a rich text a press
// lands on must be known in headless runs too, where there is no renderer and no atlas of its.
class TextMetrics {
public:
    // Null (logged once) when the font cannot be read.
    static FontAtlas* font();

    TextMetrics() = delete;
};

} // namespace engine
