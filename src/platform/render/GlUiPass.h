#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/UiVertex.h"

#include <vector>

namespace engine {

class FontAtlas;

// Draws UiPainter triangles with the glyph atlas as their one texture, blended over what is
// there.
class GlUiPass {
public:
    explicit GlUiPass(FontAtlas& font);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // `inScene`: depth-tested against the 3D scene (world-space canvases) without
    // writing depth; otherwise drawn over everything (overlays).
    void draw(const std::vector<UiVertex>& vertices, const Mat4& transform, bool inScene);

private:
    void uploadAtlas();

    FontAtlas& font_;
    GlProgram program_;
    unsigned int vao_ = 0;
    unsigned int buffer_ = 0;
    unsigned int atlas_ = 0;
};

} // namespace engine
