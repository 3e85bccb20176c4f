#pragma once

#include "platform/render/Mat4.h"
#include "platform/render/Mesh.h"

namespace engine {

// Which corners a round mesh is drawn from: the fine shapes, the medium ones (about half the
// corners) or the coarse ones (a quarter), each once it is so small on screen that its outline
// and the fine one's differ by less than half a pixel.
// On the software renderer a far sphere of the fine shape is hundreds of triangles a few pixels
// each, paid for on the main thread and again per 4x4 block in the rasteriser.
class MeshDetail {
public:
    // Projected radius of the round cross-section, in pixels, below which the coarse shape is
    // used. Twelve slices stray from a circle by 1 - cos(15°), 3.4% of the radius: 0.48 px here.
    static constexpr float coarseBelowPixels = 14.0f;
    // Sixteen slices stray by 1 - cos(11.25°), 1.9%: 0.4995 px here.
    static constexpr float mediumBelowPixels = 26.0f;

    enum class Level { Fine, Medium, Coarse };

    MeshDetail(const Mat4& projection, int viewportHeight);

    // `depth`: of the mesh's centre along the camera's forward; `radius`: of its bounding sphere
    // (scaled). Boxes and planes have only one shape: always fine.
    Level level(MeshKind kind, float depth, float radius) const;
    float pixelRadius(float depth, float radius) const;

private:
    float pixelsPerUnit_;  // at a depth of one unit
};

} // namespace engine
