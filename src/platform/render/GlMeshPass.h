#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/Mesh.h"

#include <array>
#include <vector>

namespace engine {

class RenderList;

// The lit, fogged, opaque meshes: every procedural shape is uploaded once, and each frame all the
// meshes of one shape go in a single instanced draw.
class GlMeshPass {
public:
    GlMeshPass();
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    void draw(const RenderList& list);

private:
    static constexpr std::size_t kindCount = 5;
    struct Shape {
        unsigned int vao = 0;
        unsigned int vertices = 0;
        unsigned int indices = 0;
        int indexCount = 0;
    };
    void upload(Shape& shape, const Mesh& mesh);
    void setLighting(const RenderList& list);
    void bindInstances(const Shape& shape, std::size_t first) const;

    GlProgram program_;
    std::array<Shape, kindCount> shapes_{};
    unsigned int instanceBuffer_ = 0;
    std::vector<float> instanceData_;
};

} // namespace engine
