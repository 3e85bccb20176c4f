#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/RenderList.h"

#include <vector>

namespace engine {

// Decals, billboards and particles: every quad is one instance of a four-corner strip, its
// outline (square, round, soft disc) made in the shader, fogged per corner. The quads blended
// by alpha go in one draw, farthest first; the additive ones in one more. Depth-tested against
// the meshes without writing depth.
class GlSpritePass {
public:
    GlSpritePass();
    ~GlSpritePass();
    GlSpritePass(const GlSpritePass&) = delete;
    GlSpritePass& operator=(const GlSpritePass&) = delete;

    void draw(const RenderList& list);

private:
    void drawQuads(const std::vector<RenderList::QuadDraw>& quads, bool additive);

    GlProgram program_;
    unsigned int vao_ = 0;
    unsigned int buffer_ = 0;
    std::vector<float> instances_;
};

} // namespace engine
