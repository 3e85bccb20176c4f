#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/MeshDetail.h"
#include "platform/render/MeshShader.h"
#include "platform/render/RenderList.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class GlShadowPass;
class GlShapes;

// The lit, fogged, opaque meshes. Only those the camera can see are sent, grouped by shape and
// nearest first within a shape so hidden pixels fail the depth test before they are shaded.
// Emissive meshes take their colour as is. Each frame uses the program variant its fog and
// shadows need (MeshShader), built the first time it is wanted; only the meshes within a lit
// point light's reach use the variant with the point lights. Round meshes small on screen come
// from the medium or coarse shapes (MeshDetail). Nothing is allocated once the lists have grown.
class GlMeshPass {
public:
    explicit GlMeshPass(GlShapes& shapes);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // `shadows`: the sun's shadow map of this frame, or null for none; `viewportHeight` in pixels.
    void draw(const RenderList& list, const GlShadowPass* shadows, int viewportHeight);

private:
    GlProgram& programFor(const MeshShader& variant);
    void setLighting(const GlProgram& program, const RenderList& list, const GlShadowPass* shadows) const;
    void setPointLights(const GlProgram& program, const RenderList& list, int slots) const;
    struct Visible {
        MeshDetail::Level level;
        float near;  // of its bounding sphere, along the view
        const RenderList::MeshDraw* mesh;
    };
    void gatherVisible(const RenderList& list, int viewportHeight);
    void drawSet(const RenderList& list, const GlShadowPass* shadows, int slots,
                 const std::vector<const RenderList::MeshDraw*>& meshes, GlShapes& shapes);
    void drawWith(const RenderList& list, const GlShadowPass* shadows, int pointLights,
                  const std::vector<const RenderList::MeshDraw*>& meshes, GlShapes& shapes);

    GlShapes& shapes_;
    std::unique_ptr<GlShapes> mediumShapes_;
    std::unique_ptr<GlShapes> coarseShapes_;
    std::map<int, std::unique_ptr<GlProgram>> programs_;
    std::vector<Visible> order_;
    // This frame's visible meshes, by the shapes they are drawn from.
    std::vector<const RenderList::MeshDraw*> fine_;
    std::vector<const RenderList::MeshDraw*> medium_;
    std::vector<const RenderList::MeshDraw*> coarse_;
    // This frame's visible meshes a point light reaches, and the others.
    std::vector<const RenderList::MeshDraw*> lit_;
    std::vector<const RenderList::MeshDraw*> unlit_;
};

} // namespace engine
