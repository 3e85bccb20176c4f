#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/RenderList.h"

#include <array>
#include <vector>

namespace engine {

// The procedural shapes, uploaded once, drawn instanced: one draw per shape for all the meshes
// of that shape. Per instance: model matrix (locations 2-5), normal matrix (6-8), colour (9)
// and 1 for emissive (10).
class GlShapes {
public:
    // Coarse: round shapes with a quarter of the corners, for the sun's shadow map, where only
    // their outline counts and the software renderer shades every corner on the main thread, and
    // for meshes far enough away (MeshDetail); medium: about half, for those between.
    enum class Detail { Full, Medium, Coarse };

    explicit GlShapes(Detail detail = Detail::Full);
    ~GlShapes();
    GlShapes(const GlShapes&) = delete;
    GlShapes& operator=(const GlShapes&) = delete;

    // `meshes` must come grouped by shape; each group goes in one instanced draw, in order.
    void draw(const std::vector<const RenderList::MeshDraw*>& meshes);

private:
    static constexpr std::size_t kindCount = 5;
    struct Shape {
        unsigned int vao = 0;
        unsigned int vertices = 0;
        unsigned int indices = 0;
        int indexCount = 0;
    };
    static Mesh build(Detail detail, MeshKind kind);
    static Mesh coarse(MeshKind kind);
    static Mesh medium(MeshKind kind);
    void upload(Shape& shape, const Mesh& mesh);
    void bindInstances(const Shape& shape, std::size_t first) const;

    std::array<Shape, kindCount> shapes_{};
    unsigned int instanceBuffer_ = 0;
    std::vector<float> instanceData_;
};

} // namespace engine
