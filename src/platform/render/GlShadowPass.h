#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/GlShapes.h"
#include "platform/render/Mat4.h"
#include "platform/render/RenderList.h"
#include "platform/render/ShadowCasterSort.h"
#include "platform/render/SunShadowView.h"

#include <vector>

namespace engine {

// The sun's shadow map: the depth, seen from the first directional light, of every mesh that
// casts shadows into the SunShadowView. Settled casters are kept in a layer of their own and
// the map is that layer plus the moving casters (ShadowCasterSort), each drawn again only when
// it changed; between frames only the texels last frame's moving casters covered are copied
// back from the layer before the moving casters are drawn where they are now. Casters draw their back faces, which keeps lit faces free of
// self-shadowing without a large depth bias.
class GlShadowPass {
public:
    GlShadowPass();
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    // Brings the map up to date for this frame; false when the frame has no sun shadows.
    bool update(const RenderList& list);
    // World to the map's texture coordinates and depth, as of the last update.
    const Mat4& textureMatrix() const { return textureMatrix_; }
    void bindMap(int unit) const;

private:
    struct Target {
        unsigned int framebuffer = 0;
        unsigned int texture = 0;
    };
    void fit(int resolution);
    void allocate(Target& target, int resolution, bool sampled) const;
    void redraw(const ShadowCasterSort::Work& work, const SunShadowView& view);
    void restore(const SunShadowView::Texels& texels) const;
    // By value: sorted by shape here, as the instanced draws want them.
    void drawCasters(std::vector<const RenderList::MeshDraw*> casters);

    GlProgram program_;
    GlShapes shapes_{GlShapes::Detail::Coarse};
    Target settled_;
    Target map_;
    int resolution_ = 0;
    Mat4 textureMatrix_;
    ShadowCasterSort sort_;
    std::vector<const RenderList::MeshDraw*> casters_;
    SunShadowView::Texels moved_;  // where the moving casters were drawn last
};

} // namespace engine
