#include "platform/nav/NavPathfinder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace engine::nav {

namespace {

constexpr int stepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int stepZ[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr float diagonal = 1.41421356f;
// How far off the grid's walkable cells a start may be and still be taken to the nearest one.
constexpr int startSnapCells = 8;

struct Open {
    float estimate;
    int cell;
    bool operator>(const Open& o) const { return estimate > o.estimate; }
};

float octile(const NavGrid& grid, int a, int b) {
    const float dx = static_cast<float>(std::abs(grid.cellX(a) - grid.cellX(b)));
    const float dz = static_cast<float>(std::abs(grid.cellZ(a) - grid.cellZ(b)));
    return (std::max(dx, dz) + (diagonal - 1.0f) * std::min(dx, dz)) * grid.cellSize();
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
    // searches; a popped entry dearer than its cell's cost is stale and skipped.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    stamp_[start] = searchId_;
    cost_[start] = 0;
    parent_[start] = -1;
    open.push({octile(grid_, start, goal), start});
    const float s = grid_.cellSize();
    while (!open.empty()) {
        const Open top = open.top();
        open.pop();
        const int cell = top.cell;
        if (cell == goal) {
            return true;
        }
        if (top.estimate > cost_[cell] + octile(grid_, cell, goal) + 1e-4f) {
            continue;  // a stale entry: the cell was reached more cheaply since
        }
        for (int k = 0; k < 8; ++k) {
            const int x = grid_.cellX(cell) + stepX[k];
            const int z = grid_.cellZ(cell) + stepZ[k];
            if (!grid_.contains(x, z)) {
                continue;
            }
            const int next = grid_.index(x, z);
            if (!grid_.canStep(cell, next)) {
                continue;
            }
            const float g = cost_[cell] + (k < 4 ? s : s * diagonal);
            if (stamp_[next] == searchId_ && cost_[next] <= g) {
                continue;
            }
            stamp_[next] = searchId_;
            cost_[next] = g;
            parent_[next] = cell;
            open.push({g + octile(grid_, next, goal), next});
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
