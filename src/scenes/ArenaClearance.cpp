#include "scenes/ArenaClearance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vantrel {

ArenaClearance::ArenaClearance(const ChapterContent::Arena& arena)
    : halfFloorX_(arena.floorSize.x / 2), halfFloorZ_(arena.floorSize.y / 2) {
    addGroup("walls", arena.walls);
    addGroup("crates", arena.crates);
    addGroup("cover", arena.cover);
}

void ArenaClearance::addGroup(const char* name, const ChapterContent::BoxGroup& group) {
    for (std::size_t i = 0; i < group.boxes.size(); ++i) {
        const ChapterContent::Box& b = group.boxes[i];
        const float yaw = b.yaw * std::numbers::pi_v<float> / 180.0f;
        pieces_.push_back({"arena." + std::string(name) + ".boxes[" + std::to_string(i) + "]", b.position.x,
                           b.position.z, b.size.x / 2, b.size.z / 2, std::cos(yaw), std::sin(yaw)});
    }
}

std::optional<std::string> ArenaClearance::blocking(engine::Vec3 from, engine::Vec3 to, float radius) const {
    // The floor is convex: both ends on it keep the whole way on it.
    for (const engine::Vec3 end : {from, to}) {
        if (std::fabs(end.x) > halfFloorX_ - radius || std::fabs(end.z) > halfFloorZ_ - radius) {
            return "arena.boundary";
        }
    }
    for (const Piece& piece : pieces_) {
        if (crosses(piece, from, to, radius)) {
            return piece.path;
        }
    }
    return std::nullopt;
}

bool ArenaClearance::crosses(const Piece& piece, engine::Vec3 from, engine::Vec3 to, float radius) {
    // Into the box's own frame (a yaw turns +z towards +x), where it is a rectangle grown by the
    // radius: a little more than the round-cornered shape the circle really sweeps, so a way
    // that passes is clear with room to spare at the corners.
    auto local = [&piece](engine::Vec3 p) {
        const float dx = p.x - piece.x;
        const float dz = p.z - piece.z;
        return std::pair{dx * piece.cos - dz * piece.sin, dx * piece.sin + dz * piece.cos};
    };
    const auto [ax, az] = local(from);
    const auto [bx, bz] = local(to);
    float enter = 0;
    float leave = 1;
    // Clip the segment against each pair of sides in turn; an empty stretch means it misses.
    const auto clip = [&enter, &leave](float start, float delta, float half) {
        if (std::fabs(delta) < 1e-6f) {
            return std::fabs(start) < half;
        }
        float t0 = (-half - start) / delta;
        float t1 = (half - start) / delta;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return enter < leave;
    };
    return clip(ax, bx - ax, piece.halfX + radius) && clip(az, bz - az, piece.halfZ + radius);
}

} // namespace vantrel
