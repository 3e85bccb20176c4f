#include "platform/nav/NavPathfinder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::nav {

namespace {

constexpr float diagonal = 1.41421356f;
// How far off the grid's walkable cells a start may be and still be taken to the nearest one.
constexpr int startSnapCells = 8;

// Octile distance in cells, weighted by 1.2: the search heads for its goal instead of widening
// over every near-tie of a cluttered floor (a quarter of the work on bench_navigation's arena).
// A path found is at most 20% longer than the shortest, in practice a few per cent, and
// pulling it straight takes most of that back.
float estimate(int x, int z, int goalX, int goalZ) {
    const float dx = static_cast<float>(std::abs(x - goalX));
    const float dz = static_cast<float>(std::abs(z - goalZ));
    return (std::max(dx, dz) + (diagonal - 1.0f) * std::min(dx, dz)) * 1.2f;
}

bool onWalkable(const NavGrid& grid, Vec3 p) {
    const std::optional<int> cell = grid.cellAt(p);
    return cell && grid.walkable(*cell);
}

} // namespace

NavPathfinder::NavPathfinder(const NavGrid& grid)
    : grid_(grid), cost_(grid.cellCount(), 0.0f), parent_(grid.cellCount(), -1), stamp_(grid.cellCount(), 0) {}

NavPath NavPathfinder::find(Vec3 from, Vec3 to) {
    NavPath path;
    if (grid_.walkableCount() == 0) {
        // No ground known at all (a scene without static colliders): open space, straight there.
        path.found = true;
        path.corners.push_back(to);
        return path;
    }
    std::optional<int> start = grid_.cellAt(from);
    if (!start || !grid_.walkable(*start)) {
        start = grid_.nearestWalkable(from, startSnapCells);
    }
    if (!start) {
        return path;
    }
    path.found = true;
    const int region = grid_.region(*start);
    std::optional<int> goal = grid_.cellAt(to);
    Vec3 end{to.x, 0, to.z};
    if (goal && grid_.region(*goal) == region) {
        end.y = grid_.groundHeight(end);
    } else {
        goal = grid_.nearestInRegion(to, region);
        path.partial = true;
        end = grid_.centre(*goal);
    }
    const Vec3 begin = onWalkable(grid_, from) ? from : grid_.centre(*start);
    if (grid_.clearLine(begin, end)) {
        path.corners.push_back(end);
        return path;
    }
    if (!search(*start, *goal)) {
        // Same region, so this does not happen; stay where it stands rather than guess.
        path.corners.push_back(grid_.centre(*start));
        return path;
    }
    std::vector<int> cells;
    for (int c = *goal; c != -1; c = parent_[c]) {
        cells.push_back(c);
    }
    std::reverse(cells.begin(), cells.end());
    path.corners = pull(cells, begin, end);
    return path;
}

bool NavPathfinder::search(int start, int goal) {
    if (++searchId_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0u);
        searchId_ = 1;
    }
    // A cell's cost counts only when stamped by this search, so nothing is cleared between
    // searches; a popped entry dearer than its cell's cost is stale and skipped. Costs are in cells.
    const int width = grid_.width();
    const int goalX = grid_.cellX(goal);
    const int goalZ = grid_.cellZ(goal);
    open_.clear();
    const auto push = [this](float f, int cell) {
        open_.push_back({f, cell});
        std::push_heap(open_.begin(), open_.end(), std::greater<>{});
    };
    stamp_[start] = searchId_;
    cost_[start] = 0;
    parent_[start] = -1;
    push(estimate(grid_.cellX(start), grid_.cellZ(start), goalX, goalZ), start);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>{});
        const Open top = open_.back();
        open_.pop_back();
        const int cell = top.cell;
        if (cell == goal) {
            return true;
        }
        const int x = cell % width;
        const int z = cell / width;
        if (top.estimate > cost_[cell] + estimate(x, z, goalX, goalZ) + 1e-3f) {
            continue;
        }
        const std::uint8_t links = grid_.links(cell);
        for (int k = 0; k < 8; ++k) {
            if ((links & (1u << k)) == 0) {
                continue;
            }
            const int next = cell + NavGrid::stepZ[k] * width + NavGrid::stepX[k];
            const float g = cost_[cell] + (k < 4 ? 1.0f : diagonal);
            if (stamp_[next] == searchId_ && cost_[next] <= g) {
                continue;
            }
            stamp_[next] = searchId_;
            cost_[next] = g;
            parent_[next] = cell;
            push(g + estimate(x + NavGrid::stepX[k], z + NavGrid::stepZ[k], goalX, goalZ), next);
        }
    }
    return false;
}

std::vector<Vec3> NavPathfinder::pull(const std::vector<int>& cells, Vec3 from, Vec3 to) const {
    // Keeps a point only where the line from the last kept one to the point after it is blocked.
    std::vector<Vec3> points;
    points.reserve(cells.size());
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) {
        points.push_back(grid_.centre(cells[i]));
    }
    points.push_back(to);
    std::vector<Vec3> corners;
    Vec3 anchor = from;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (!grid_.clearLine(anchor, points[i + 1])) {
            corners.push_back(points[i]);
            anchor = points[i];
        }
    }
    corners.push_back(to);
    return corners;
}

} // namespace engine::nav
