#pragma once

#include "platform/render/GlProgram.h"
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
// Emissive meshes take their colour as is. Each frame uses the one program variant its fog,
// shadows and point lights need (MeshShader), built the first time it is wanted.
class GlMeshPass {
public:
    explicit GlMeshPass(GlShapes& shapes);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // `shadows`: the sun's shadow map of this frame, or null for none.
    void draw(const RenderList& list, const GlShadowPass* shadows);

private:
    GlProgram& programFor(const MeshShader& variant);
    void setLighting(const GlProgram& program, const RenderList& list, const GlShadowPass* shadows) const;
    void setPointLights(const GlProgram& program, const RenderList& list, int slots) const;
    void gatherVisible(const RenderList& list);

    GlShapes& shapes_;
    std::map<int, std::unique_ptr<GlProgram>> programs_;
    std::vector<const RenderList::MeshDraw*> visible_;
};

} // namespace engine
