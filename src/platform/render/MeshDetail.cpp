#include "platform/render/MeshDetail.h"

#include <cmath>

namespace engine {

MeshDetail::MeshDetail(const Mat4& projection, int viewportHeight)
    : pixelsPerUnit_(std::abs(projection.at(1, 1)) * 0.5f * static_cast<float>(viewportHeight)) {}

float MeshDetail::pixelRadius(float depth, float radius) const { return radius * pixelsPerUnit_ / depth; }

bool MeshDetail::coarse(MeshKind kind, float depth, float radius) const {
    if (kind == MeshKind::Box || kind == MeshKind::Plane) {
        return false;
    }
    // Near ones (and any reaching behind the eye) keep every corner.
    if (depth <= radius) {
        return false;
    }
    // The outline's error is a share of the round part's radius: half the width at scale 1,
    // where the bounding sphere of a capsule or cylinder also holds its length.
    const float round = radius * 0.5f / Mesh::boundingRadius(kind);
    return pixelRadius(depth, round) < coarseBelowPixels;
}

} // namespace engine
