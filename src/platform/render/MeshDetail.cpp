#include "platform/render/MeshDetail.h"

#include <cmath>

namespace engine {

MeshDetail::MeshDetail(const Mat4& projection, int viewportHeight)
    : pixelsPerUnit_(std::abs(projection.at(1, 1)) * 0.5f * static_cast<float>(viewportHeight)) {}

float MeshDetail::pixelRadius(float depth, float radius) const { return radius * pixelsPerUnit_ / depth; }

MeshDetail::Level MeshDetail::level(MeshKind kind, float depth, float radius) const {
    if (kind == MeshKind::Box || kind == MeshKind::Plane) {
        return Level::Fine;
    }
    // Near ones (and any reaching behind the eye) keep every corner.
    if (depth <= radius) {
        return Level::Fine;
    }
    // The outline's error is a share of the round part's radius: half the width at scale 1,
    // where the bounding sphere of a capsule or cylinder also holds its length.
    const float round = radius * 0.5f / Mesh::boundingRadius(kind);
    const float pixels = pixelRadius(depth, round);
    if (pixels < coarseBelowPixels) {
        return Level::Coarse;
    }
    return pixels < mediumBelowPixels ? Level::Medium : Level::Fine;
}

} // namespace engine
