#include "platform/nav/NavGridBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine::nav {

namespace {

// Past this the cells grow, so a huge level costs memory in proportion, not in the square.
constexpr long maxCells = 4'000'000;

struct Span {
    float bottom;
    float top;
};

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
             std::numeric_limits<float>::lowest()};
};

bool upright(const Quat& rotation) {
    return (rotation * Vec3::up()).y > 0.9995f;
}

Bounds boundsOf(const NavSolid& s) {
    Vec3 half;
    switch (s.kind) {
    case NavSolid::Kind::Box: {
        const Vec3 ax = s.rotation * Vec3{s.halfExtents.x, 0, 0};
        const Vec3 ay = s.rotation * Vec3{0, s.halfExtents.y, 0};
        const Vec3 az = s.rotation * Vec3{0, 0, s.halfExtents.z};
        half = {std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
        break;
    }
    case NavSolid::Kind::Sphere:
        half = {s.radius, s.radius, s.radius};
        break;
    case NavSolid::Kind::Capsule: {
        const Vec3 a = s.rotation * Vec3{0, s.halfSegment, 0};
        half = {std::abs(a.x) + s.radius, std::abs(a.y) + s.radius, std::abs(a.z) + s.radius};
        break;
    }
    }
    return {s.centre - half, s.centre + half};
}

// Where a vertical line through (x, z) passes through an oriented box.
std::optional<Span> boxLine(const NavSolid& s, float x, float z) {
    const Quat toLocal = s.rotation.inverse();
    const Vec3 o = toLocal * (Vec3{x, s.centre.y, z} - s.centre);
    const Vec3 d = toLocal * Vec3::up();
    float t0 = std::numeric_limits<float>::lowest();
    float t1 = std::numeric_limits<float>::max();
    const float oa[3] = {o.x, o.y, o.z};
    const float da[3] = {d.x, d.y, d.z};
    const float ha[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(da[i]) < 1e-7f) {
            if (std::abs(oa[i]) > ha[i]) {
                return std::nullopt;
            }
            continue;
        }
        float a = (-ha[i] - oa[i]) / da[i];
        float b = (ha[i] - oa[i]) / da[i];
        if (a > b) {
            std::swap(a, b);
        }
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) {
        return std::nullopt;
    }
    return Span{s.centre.y + t0, s.centre.y + t1};
}

// An upright box turned only about y: the line within `widen` of its footprint meets its full height.
std::optional<Span> uprightBoxNear(const NavSolid& s, float x, float z, float widen) {
    const Vec3 o = s.rotation.inverse() * Vec3{x - s.centre.x, 0, z - s.centre.z};
    const float ox = std::max(std::abs(o.x) - s.halfExtents.x, 0.0f);
    const float oz = std::max(std::abs(o.z) - s.halfExtents.z, 0.0f);
    if (ox * ox + oz * oz > widen * widen) {
        return std::nullopt;
    }
    return Span{s.centre.y - s.halfExtents.y, s.centre.y + s.halfExtents.y};
}

std::optional<Span> sphereNear(const NavSolid& s, float x, float z, float widen) {
    const float d = std::max(std::hypot(x - s.centre.x, z - s.centre.z) - widen, 0.0f);
    if (d > s.radius) {
        return std::nullopt;
    }
    const float h = std::sqrt(s.radius * s.radius - d * d);
    return Span{s.centre.y - h, s.centre.y + h};
}

std::optional<Span> capsuleNear(const NavSolid& s, float x, float z, float widen) {
    const Vec3 axis = s.rotation * Vec3::up();
    const Vec3 a = s.centre - axis * s.halfSegment;
    const Vec3 b = s.centre + axis * s.halfSegment;
    // Nearest point of the axis, seen from above.
    const float ex = b.x - a.x;
    const float ez = b.z - a.z;
    const float len2 = ex * ex + ez * ez;
    const float t = len2 > 1e-8f ? std::clamp(((x - a.x) * ex + (z - a.z) * ez) / len2, 0.0f, 1.0f) : 0.5f;
    const float px = a.x + ex * t;
    const float pz = a.z + ez * t;
    const float d = std::max(std::hypot(x - px, z - pz) - widen, 0.0f);
    if (d > s.radius) {
        return std::nullopt;
    }
    const float chord = std::sqrt(s.radius * s.radius - d * d);
    const float low = std::min(a.y, b.y);
    const float high = std::max(a.y, b.y);
    if (len2 <= 1e-8f) {
        return Span{low - chord, high + chord};
    }
    // A leaning capsule: the chord through its side, stretched by the lean, kept inside its ends.
    const float lean = std::max(std::sqrt(std::max(1.0f - axis.y * axis.y, 0.0f)), 0.05f);
    const float y = a.y + (b.y - a.y) * t;
    return Span{std::max(y - chord / lean, low - s.radius), std::min(y + chord / lean, high + s.radius)};
}

// Where the solid stands over the point itself (widen 0) or anywhere within `widen` of it.
// Leaning boxes widen by sampling a ring of points: exact enough at the cell sizes in use.
template <class F>
void spansNear(const NavSolid& s, float x, float z, float widen, F&& visit) {
    auto take = [&](std::optional<Span> span) {
        if (span) {
            visit(*span);
        }
    };
    switch (s.kind) {
    case NavSolid::Kind::Box:
        if (upright(s.rotation)) {
            take(uprightBoxNear(s, x, z, widen));
        } else {
            take(boxLine(s, x, z));
            if (widen > 0) {
                for (int k = 0; k < 8; ++k) {
                    const float angle = static_cast<float>(k) * 0.785398163f;
                    take(boxLine(s, x + widen * std::cos(angle), z + widen * std::sin(angle)));
                }
            }
        }
        break;
    case NavSolid::Kind::Sphere:
        take(sphereNear(s, x, z, widen));
        break;
    case NavSolid::Kind::Capsule:
        take(capsuleNear(s, x, z, widen));
        break;
    }
}

struct Layout {
    Vec3 origin;
    int width = 1;
    int depth = 1;
    float cellSize = 0.5f;
};

Layout layoutFor(const std::vector<Bounds>& all, float cellSize) {
    Bounds b;
    for (const Bounds& one : all) {
        b.min = {std::min(b.min.x, one.min.x), 0, std::min(b.min.z, one.min.z)};
        b.max = {std::max(b.max.x, one.max.x), 0, std::max(b.max.z, one.max.z)};
    }
    Layout layout;
    if (all.empty()) {
        return layout;
    }
    layout.cellSize = std::max(cellSize, 0.05f);
    for (;;) {
        layout.width = std::max(static_cast<int>(std::ceil((b.max.x - b.min.x) / layout.cellSize)), 1);
        layout.depth = std::max(static_cast<int>(std::ceil((b.max.z - b.min.z) / layout.cellSize)), 1);
        if (static_cast<long>(layout.width) * layout.depth <= maxCells) {
            break;
        }
        layout.cellSize *= 1.5f;
    }
    if (layout.cellSize != cellSize) {
        Log::warning("navigation: the level is too large for cells of " + std::to_string(cellSize) +
                     " m; using " + std::to_string(layout.cellSize) + " m");
    }
    layout.origin = {b.min.x, 0, b.min.z};
    return layout;
}

// Calls visit(cell, x, z) for every cell whose centre lies within the x-z bounds.
template <class F>
void forCellsIn(const NavGrid& grid, const Bounds& b, float widen, F&& visit) {
    const float s = grid.cellSize();
    const int x0 = std::max(static_cast<int>(std::ceil((b.min.x - widen - grid.origin().x) / s - 0.5f)), 0);
    const int x1 = std::min(static_cast<int>(std::floor((b.max.x + widen - grid.origin().x) / s - 0.5f)), grid.width() - 1);
    const int z0 = std::max(static_cast<int>(std::ceil((b.min.z - widen - grid.origin().z) / s - 0.5f)), 0);
    const int z1 = std::min(static_cast<int>(std::floor((b.max.z + widen - grid.origin().z) / s - 0.5f)), grid.depth() - 1);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const float cx = grid.origin().x + (static_cast<float>(x) + 0.5f) * s;
            const float cz = grid.origin().z + (static_cast<float>(z) + 0.5f) * s;
            visit(grid.index(x, z), cx, cz);
        }
    }
}

// The lowest top with room above it: solids touching each other count as one.
std::optional<float> groundOf(std::vector<Span>& spans, float room) {
    if (spans.empty()) {
        return std::nullopt;
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.bottom < b.bottom; });
    float top = spans.front().top;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].bottom >= top + room) {
            return top;
        }
        top = std::max(top, spans[i].top);
    }
    return top;
}

// Keeps agents a radius back from drops: the edge of the floor, of a crate's top, of a raised
// ramp's side. Blocked cells of the same ground are no drop: obstacles were widened already.
void erodeEdges(NavGrid& grid, const std::vector<std::uint8_t>& hasGround, const NavSettings& settings) {
    const float s = grid.cellSize();
    const int reach = static_cast<int>(std::floor(settings.agentRadius / s + 1e-4f));
    if (reach <= 0) {
        return;
    }
    std::vector<int> eroded;
    for (int c = 0; c < grid.cellCount(); ++c) {
        if (!grid.walkable(c)) {
            continue;
        }
        const int cx = grid.cellX(c);
        const int cz = grid.cellZ(c);
        bool drop = false;
        for (int dz = -reach; dz <= reach && !drop; ++dz) {
            for (int dx = -reach; dx <= reach && !drop; ++dx) {
                if (static_cast<float>(dx * dx + dz * dz) * s * s > settings.agentRadius * settings.agentRadius + 1e-4f) {
                    continue;
                }
                if (!grid.contains(cx + dx, cz + dz)) {
                    drop = true;
                    continue;
                }
                const int n = grid.index(cx + dx, cz + dz);
                drop = hasGround[n] == 0 || grid.height(n) < grid.height(c) - settings.maxClimb;
            }
        }
        if (drop) {
            eroded.push_back(c);
        }
    }
    for (int c : eroded) {
        grid.setCell(c, false, grid.height(c));
    }
}

} // namespace

NavGrid NavGridBuilder::build(const std::vector<NavSolid>& solids, const NavSettings& settings) {
    std::vector<Bounds> bounds;
    bounds.reserve(solids.size());
    for (const NavSolid& s : solids) {
        bounds.push_back(boundsOf(s));
    }
    const Layout layout = layoutFor(bounds, settings.cellSize);
    NavGrid grid(layout.origin, layout.width, layout.depth, layout.cellSize, settings.maxClimb);
    if (solids.empty()) {
        return grid;
    }

    // The ground: every solid's spans under each cell centre, bucketed by cell.
    std::vector<int> first(grid.cellCount() + 1, 0);
    std::vector<std::pair<int, Span>> found;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        forCellsIn(grid, bounds[i], 0.0f, [&](int cell, float x, float z) {
            spansNear(solids[i], x, z, 0.0f, [&](Span span) { found.emplace_back(cell, span); });
        });
    }
    for (const auto& [cell, span] : found) {
        ++first[cell + 1];
    }
    for (int c = 0; c < grid.cellCount(); ++c) {
        first[c + 1] += first[c];
    }
    std::vector<Span> byCell(found.size());
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (const auto& [cell, span] : found) {
        byCell[fill[cell]++] = span;
    }
    std::vector<Span> column;
    std::vector<std::uint8_t> hasGround(grid.cellCount(), 0);
    for (int c = 0; c < grid.cellCount(); ++c) {
        column.assign(byCell.begin() + first[c], byCell.begin() + first[c + 1]);
        if (const std::optional<float> ground = groundOf(column, settings.agentHeight)) {
            grid.setCell(c, true, *ground);
            hasGround[c] = 1;
        }
    }

    // The obstacles: whatever rises within the agent's height near a cell, widened by its radius.
    for (std::size_t i = 0; i < solids.size(); ++i) {
        forCellsIn(grid, bounds[i], settings.agentRadius, [&](int cell, float x, float z) {
            if (!grid.walkable(cell)) {
                return;
            }
            const float low = grid.height(cell) + settings.maxClimb;
            const float high = grid.height(cell) + settings.agentHeight;
            if (bounds[i].max.y <= low || bounds[i].min.y >= high) {
                return;  // wholly under the step (the floor itself) or over the agent's head
            }
            bool blocked = false;
            spansNear(solids[i], x, z, settings.agentRadius, [&](Span span) {
                blocked = blocked || (span.top > low && span.bottom < high);
            });
            if (blocked) {
                grid.setCell(cell, false, grid.height(cell));
            }
        });
    }
    erodeEdges(grid, hasGround, settings);
    grid.finish();
    return grid;
}

namespace {

std::optional<NavSolid> solidOf(const Collider& collider) {
    const ColliderShape shape = collider.shape();
    const Transform& t = collider.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 s{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    NavSolid solid;
    solid.source = &collider;
    solid.centre = t.transformPoint(collider.center());
    solid.rotation = t.rotation();
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        solid.kind = NavSolid::Kind::Box;
        solid.halfExtents = shape.size.scaled(s) * 0.5f;
        break;
    case ColliderShape::Kind::Sphere:
        solid.kind = NavSolid::Kind::Sphere;
        solid.radius = shape.radius * std::max({s.x, s.y, s.z});
        break;
    case ColliderShape::Kind::Capsule:
        solid.kind = NavSolid::Kind::Capsule;
        solid.radius = shape.radius * std::max(s.x, s.z);
        solid.halfSegment = std::max(shape.height * s.y * 0.5f - solid.radius, 0.0f);
        break;
    }
    return solid;
}

bool staticScenery(const Collider& collider) {
    if (!collider.isActiveAndEnabled() || collider.isTrigger() ||
        dynamic_cast<const CharacterController*>(&collider) != nullptr) {
        return false;
    }
    const GameObject& object = collider.gameObject();
    return object.getComponentInParent<Rigidbody>() == nullptr && object.getComponentInParent<NavAgent>() == nullptr &&
           object.getComponentInParent<CharacterController>() == nullptr;
}

} // namespace

std::vector<NavSolid> NavGridBuilder::solidsOf(const Scene& scene) {
    std::vector<NavSolid> solids;
    for (const auto& root : scene.roots()) {
        for (const Collider* collider : root->getComponentsInChildren<Collider>()) {
            if (staticScenery(*collider)) {
                if (std::optional<NavSolid> solid = solidOf(*collider)) {
                    solids.push_back(*solid);
                }
            }
        }
    }
    return solids;
}

} // namespace engine::nav
