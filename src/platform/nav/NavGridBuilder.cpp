/*
 * Builds the grid in passes over the solids. Their bounds fix the grid's place and cell size; the
 * ground pass then gives each cell a height and opens it, and the obstacle and edge passes only
 * close cells again. That order matters, because both closing passes compare against the ground
 * heights found first. Closed cells keep their height, and finish comes last, as it links whatever
 * is still walkable.
 */
#include "platform/nav/NavGridBuilder.h"

#include "platform/core/Log.h"
#include "platform/nav/NavSolidShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace engine::nav {

namespace {

// Past this the cells grow, so a huge level costs memory in proportion, not in the square.
constexpr long maxCells = 4'000'000;

using Span = NavSolidShape::Span;
using Bounds = NavSolidShape::Bounds;

// Collects the spans in a fixed array on the stack, so the many calls, one per solid and cell,
// need no allocation here.
template <class F>
void spansNear(const NavSolid& s, float x, float z, float widen, F&& visit) {
    NavSolidShape::Span spans[NavSolidShape::maxSpans];
    const int n = NavSolidShape::spansNear(s, x, z, widen, spans);
    for (int i = 0; i < n; ++i) {
        visit(spans[i]);
    }
}

struct Layout {
    Vec3 origin;
    int width = 1;
    int depth = 1;
    float cellSize = 0.5f;
};

// Fits the grid to the x-z extent of all solids; heights play no part.
Layout layoutFor(const std::vector<Bounds>& all, float cellSize) {
    constexpr float most = std::numeric_limits<float>::max();
    // Starts inside out, so the first solid sets both ends. The return for an empty list below
    // must come before these values are used as a size.
    Bounds b{{most, 0, most}, {-most, 0, -most}};
    for (const Bounds& one : all) {
        b.min = {std::min(b.min.x, one.min.x), 0, std::min(b.min.z, one.min.z)};
        b.max = {std::max(b.max.x, one.max.x), 0, std::max(b.max.z, one.max.z)};
    }
    Layout layout;
    if (all.empty()) {
        return layout;
    }
    // The lower limit keeps the divisions below away from zero.
    layout.cellSize = std::max(cellSize, 0.05f);
    for (;;) {
        layout.width = std::max(static_cast<int>(std::ceil((b.max.x - b.min.x) / layout.cellSize)), 1);
        layout.depth = std::max(static_cast<int>(std::ceil((b.max.z - b.min.z) / layout.cellSize)), 1);
        if (static_cast<long>(layout.width) * layout.depth <= maxCells) {
            break;
        }
        // A level of 3000 by 3000 m at 0.5 m would need 36 million cells; the size grows through
        // 0.75 and 1.125 to 1.6875 m, which gives 1778 by 1778, about 3.2 million.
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
    // Cell x has its centre at (x + 0.5) * s, hence the half taken off before rounding inwards.
    // With s = 0.5 and bounds 0.3 to 1.3 from the origin, x runs from 1 to 2, centres 0.75 and
    // 1.25. Bounds that hold no centre give an empty range, and cells off the grid are cut away.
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
        // A gap lower than `room` is filled in, so the ground moves up onto the next solid. With 2
        // m of room, a floor topped at 0, a crate from 0 to 1 and a ceiling at 3 give 1, the
        // crate's top.
        if (spans[i].bottom >= top + room) {
            return top;
        }
        // A span that starts higher may still end lower, inside the one before it, so the top must
        // not sink.
        top = std::max(top, spans[i].top);
    }
    return top;
}

// Keeps agents a radius back from drops: the edge of the floor, of a crate's top, of a raised
// ramp's side. Blocked cells of the same ground are no drop: obstacles were widened already.
void erodeEdges(NavGrid& grid, const std::vector<std::uint8_t>& hasGround, const NavSettings& settings) {
    const float s = grid.cellSize();
    // The small addition keeps a radius of exactly n cells from rounding down to n - 1. A radius
    // smaller than a cell gives 0, and no edges are taken back.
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
                // Cuts the square down to a disc: with radius and cells both 0.5, the four side
                // neighbours count and the diagonal ones, about 0.71 away, do not.
                if (static_cast<float>(dx * dx + dz * dz) * s * s > settings.agentRadius * settings.agentRadius + 1e-4f) {
                    continue;
                }
                if (!grid.contains(cx + dx, cz + dz)) {
                    // The grid's border counts as a drop, since no ground is known beyond it.
                    drop = true;
                    continue;
                }
                const int n = grid.index(cx + dx, cz + dz);
                // Only lower ground counts, not higher. With a climb of 0.4, a cell at height 1
                // has a drop beside ground at 0.5 but not beside 0.7.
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
        bounds.push_back(NavSolidShape::bounds(s));
    }
    const Layout layout = layoutFor(bounds, settings.cellSize);
    NavGrid grid(layout.origin, layout.width, layout.depth, layout.cellSize, settings.maxClimb);
    // Without solids the grid is one blocked cell with a walkable count of 0, which NavPathfinder
    // takes as open space.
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
    // A separate copy holds the next free place per cell, because first is still needed to read
    // the ranges.
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (const auto& [cell, span] : found) {
        byCell[fill[cell]++] = span;
    }
    std::vector<Span> column;
    std::vector<std::uint8_t> hasGround(grid.cellCount(), 0);
    for (int c = 0; c < grid.cellCount(); ++c) {
        column.assign(byCell.begin() + first[c], byCell.begin() + first[c + 1]);
        // A cell with no span under its centre stays blocked at height 0 and without ground, which
        // the edge pass treats as a drop.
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
            // With ground at 0, a climb of 0.4 and a height of 2, a kerb topped at 0.3 and a beam
            // from 2.5 up leave the cell open, while a crate topped at 1 blocks it. The bounds are
            // tested first to spare the span query.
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

} // namespace engine::nav
