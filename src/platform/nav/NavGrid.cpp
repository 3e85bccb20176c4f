/*
 * Stores ground heights and walkable flags per cell, then answers where one can stand, step and
 * walk straight. The flags and heights come in through setCell; finish turns them into link bits
 * and region numbers, which canStep, clearLine, groundHeight and nearestInRegion then read. Until
 * finish has run, each cell has no links and no region, and a later setCell needs another finish
 * to take effect. Points are turned into cells by subtracting the origin and dividing by the cell
 * size, and cells are stored row by row along x.
 */
#include "platform/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::nav {

// The vectors are sized by cellCount(), which reads width_ and depth_, so those two must stay
// declared before the vectors in the class. A width or depth below 1 becomes 1; cellSize is a
// divisor later and must be above zero.
NavGrid::NavGrid(Vec3 origin, int width, int depth, float cellSize, float maxClimb)
    : origin_(origin), width_(std::max(width, 1)), depth_(std::max(depth, 1)), cellSize_(cellSize),
      maxClimb_(maxClimb), height_(cellCount(), 0.0f), walkable_(cellCount(), 0),
      region_(cellCount(), noRegion), links_(cellCount(), 0) {}

std::optional<int> NavGrid::cellAt(Vec3 point) const {
    // Floor, not a plain cast: with cells of 0.5, a point 0.2 short of the origin gives -0.4,
    // which a cast would round to cell 0 but floor takes to -1, outside the grid.
    const int x = static_cast<int>(std::floor((point.x - origin_.x) / cellSize_));
    const int z = static_cast<int>(std::floor((point.z - origin_.z) / cellSize_));
    if (!contains(x, z)) {
        return std::nullopt;
    }
    return index(x, z);
}

Vec3 NavGrid::centre(int cell) const {
    return {origin_.x + (static_cast<float>(cellX(cell)) + 0.5f) * cellSize_, height_[cell],
            origin_.z + (static_cast<float>(cellZ(cell)) + 0.5f) * cellSize_};
}

void NavGrid::setCell(int cell, bool walkable, float height) {
    walkable_[cell] = walkable ? 1 : 0;
    height_[cell] = height;
}

namespace {

// The link bit of the step (dx, dz), each -1 to 1; 0 for no step.
constexpr unsigned linkBit(int dx, int dz) {
    // Ordered by row dz, then dx, so each entry must match the stepX/stepZ tables: the step (1,
    // -1) reads entry 2, bit 5, and stepX[5], stepZ[5] is (1, -1).
    constexpr unsigned bits[9] = {1u << 7, 1u << 3, 1u << 5, 1u << 1, 0, 1u << 0, 1u << 6, 1u << 2, 1u << 4};
    return bits[(dz + 1) * 3 + dx + 1];
}

} // namespace

// The range test comes first because linkBit has entries for single steps only. A cell has no link
// to itself, so from == to gives false.
bool NavGrid::canStep(int from, int to) const {
    const int dx = cellX(to) - cellX(from);
    const int dz = cellZ(to) - cellZ(from);
    if (dx < -1 || dx > 1 || dz < -1 || dz > 1) {
        return false;
    }
    return (links_[from] & linkBit(dx, dz)) != 0;
}

// Looks only at the target's walkable flag; the caller must have checked that (x, z) itself is
// walkable.
bool NavGrid::joins(int x, int z, int dx, int dz) const {
    if (!contains(x + dx, z + dz)) {
        return false;
    }
    const int from = index(x, z);
    const int to = from + dz * width_ + dx;
    return walkable_[to] != 0 && std::abs(height_[from] - height_[to]) <= maxClimb_;
}

// Rebuilds count, links and regions from scratch, so it can be called again after cells change.
// Links come before regions because the flood fill spreads along them.
void NavGrid::finish() {
    walkableCount_ = static_cast<int>(std::count(walkable_.begin(), walkable_.end(), std::uint8_t{1}));
    for (int z = 0; z < depth_; ++z) {
        for (int x = 0; x < width_; ++x) {
            const int cell = index(x, z);
            if (!walkable(cell)) {
                links_[cell] = 0;
                continue;
            }
            unsigned bits = 0;
            for (int k = 0; k < 4; ++k) {
                bits |= joins(x, z, stepX[k], stepZ[k]) ? 1u << k : 0u;
            }
            // A diagonal step never cuts the corner of a blocked cell: both its sides must be open.
            for (int k = 4; k < 8; ++k) {
                // Bits 1 and 2 are the steps to +x and -x, 4 and 8 those to +z and -z, all set by
                // the loop above. For k = 5, the step (1, -1), bits 1 and 8 must both be there.
                const unsigned sideX = stepX[k] > 0 ? 1u : 2u;
                const unsigned sideZ = stepZ[k] > 0 ? 4u : 8u;
                if ((bits & sideX) != 0 && (bits & sideZ) != 0 && joins(x, z, stepX[k], stepZ[k])) {
                    bits |= 1u << k;
                }
            }
            links_[cell] = static_cast<std::uint8_t>(bits);
        }
    }
    std::fill(region_.begin(), region_.end(), noRegion);
    std::vector<int> open;
    int next = 0;
    // Each walkable cell without a number yet starts a new region, flooded with a stack of its own
    // rather than recursion, so a large floor cannot exhaust the call stack.
    for (int seed = 0; seed < cellCount(); ++seed) {
        if (!walkable(seed) || region_[seed] != noRegion) {
            continue;
        }
        region_[seed] = next;
        open.push_back(seed);
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            for (int k = 0; k < 8; ++k) {
                if ((links_[cell] & (1u << k)) == 0) {
                    continue;
                }
                const int n = cell + stepZ[k] * width_ + stepX[k];
                if (region_[n] == noRegion) {
                    // Numbered when pushed, not when popped, so a cell enters the stack only once.
                    region_[n] = next;
                    open.push_back(n);
                }
            }
        }
        ++next;
    }
}

namespace {

// Visits the cells of the square ring `ring` cells out from (cx, cz), stopping when `visit` says so.
template <class F>
bool visitRing(const NavGrid& grid, int cx, int cz, int ring, F&& visit) {
    for (int dz = -ring; dz <= ring; ++dz) {
        const bool edgeRow = dz == -ring || dz == ring;
        // Top and bottom rows are walked in full, the rows between only at their two ends. Ring 2
        // visits 5 + 2 + 2 + 2 + 5 = 16 cells; ring 0 is the middle cell alone.
        for (int dx = -ring; dx <= ring; dx += edgeRow ? 1 : 2 * std::max(ring, 1)) {
            if (grid.contains(cx + dx, cz + dz) && visit(grid.index(cx + dx, cz + dz))) {
                return true;
            }
        }
    }
    return false;
}

// The wanted cell nearest to `point`, heights counted: rings are searched outward until no cell
// of the next ring can be nearer than the best found.
template <class Wanted>
std::optional<int> nearestCell(const NavGrid& grid, Vec3 point, int maxRings, Wanted&& wanted) {
    const float s = grid.cellSize();
    // A point off the grid starts from the border cell nearest to it, while distances are still
    // measured from the point itself.
    const int cx = std::clamp(static_cast<int>(std::floor((point.x - grid.origin().x) / s)), 0, grid.width() - 1);
    const int cz = std::clamp(static_cast<int>(std::floor((point.z - grid.origin().z) / s)), 0, grid.depth() - 1);
    std::optional<int> best;
    float bestDistance = 0;
    for (int ring = 0; ring <= maxRings; ++ring) {
        // A cell `ring` cells out is at least (ring - 1) cells away on the plane, wherever the
        // point lies in its own cell. With cells of 0.5 and a best squared distance of 0.3, ring 2
        // (0.25) is still searched and ring 3 (1.0) ends the search.
        const float ringNearest = static_cast<float>(ring - 1) * s;
        if (best && ringNearest > 0 && ringNearest * ringNearest > bestDistance) {
            break;
        }
        visitRing(grid, cx, cz, ring, [&](int cell) {
            if (wanted(cell)) {
                const float d = (grid.centre(cell) - point).sqrLength();
                if (!best || d < bestDistance) {
                    best = cell;
                    bestDistance = d;
                }
            }
            // Goes on through the whole ring, as a later cell of it may be nearer; on a tie the
            // first one found stays.
            return false;
        });
    }
    return best;
}

} // namespace

std::optional<int> NavGrid::nearestWalkable(Vec3 point, int maxCells) const {
    return nearestCell(*this, point, maxCells, [this](int cell) { return walkable(cell); });
}

std::optional<int> NavGrid::nearestInRegion(Vec3 point, int wantedRegion) const {
    // The larger side in rings covers the whole grid from any starting cell, so the result is
    // empty only if no cell has that region. Passing noRegion would match blocked cells.
    return nearestCell(*this, point, std::max(width_, depth_),
                       [this, wantedRegion](int cell) { return region_[cell] == wantedRegion; });
}

bool NavGrid::clearLine(Vec3 a, Vec3 b) const {
    // Walks every cell the segment touches (a supercover line), each step a joined one.
    const float s = cellSize_;
    const float ax = (a.x - origin_.x) / s;
    const float az = (a.z - origin_.z) / s;
    const float bx = (b.x - origin_.x) / s;
    const float bz = (b.z - origin_.z) / s;
    const int x = static_cast<int>(std::floor(ax));
    const int z = static_cast<int>(std::floor(az));
    const int endX = static_cast<int>(std::floor(bx));
    const int endZ = static_cast<int>(std::floor(bz));
    // Only x and z of the two points count; their heights are not looked at.
    if (!contains(x, z) || !walkable(index(x, z))) {
        return false;
    }
    const float dx = bx - ax;
    const float dz = bz - az;
    const int sx = dx > 0 ? 1 : -1;
    const int sz = dz > 0 ? 1 : -1;
    const float inf = 1e30f;
    // Both axes are measured in t, from 0 at a to 1 at b: tDelta is the t between two cell
    // borders, tMax the t of the next border. From x = 2.25 to 4.25, tDeltaX is 0.5 and the
    // borders at 3 and 4 come at 0.375 and 0.875. An axis without movement gets a huge t, so the
    // other one is stepped.
    const float tDeltaX = dx != 0 ? std::abs(1.0f / dx) : inf;
    const float tDeltaZ = dz != 0 ? std::abs(1.0f / dz) : inf;
    float tMaxX = dx != 0 ? (sx > 0 ? (std::floor(ax) + 1 - ax) : (ax - std::floor(ax))) * tDeltaX : inf;
    float tMaxZ = dz != 0 ? (sz > 0 ? (std::floor(az) + 1 - az) : (az - std::floor(az))) * tDeltaZ : inf;
    // The number of borders to cross ends the loop, not t, so rounding cannot carry the walk past
    // the end cell. A diagonal step uses up two.
    int steps = std::abs(endX - x) + std::abs(endZ - z);
    int cell = index(x, z);
    while (steps > 0) {
        int mx = 0;
        int mz = 0;
        if (steps >= 2 && std::abs(tMaxX - tMaxZ) < 1e-6f) {
            // Through a corner: a diagonal step, whose links need both side cells open.
            mx = sx;
            mz = sz;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
            steps -= 2;
        } else if (tMaxX < tMaxZ) {
            mx = sx;
            tMaxX += tDeltaX;
            --steps;
        } else {
            mz = sz;
            tMaxZ += tDeltaZ;
            --steps;
        }
        // A link always lies inside the grid.
        if ((links_[cell] & linkBit(mx, mz)) == 0) {
            return false;
        }
        cell += mz * width_ + mx;
    }
    return true;
}

float NavGrid::groundHeight(Vec3 point) const {
    const std::optional<int> cell = cellAt(point);
    if (!cell || !walkable(*cell)) {
        // A blocked cell gives the height it was set with, unblended.
        return cell ? height_[*cell] : point.y;
    }
    // Bilinear between the centres of the four nearest cells, leaving out those not joined to it.
    const float fx = (point.x - origin_.x) / cellSize_ - 0.5f;
    // Shifted by half a cell so that whole numbers fall on cell centres. With cells of 1 from
    // origin 0, x = 2.25 becomes 1.75: cell 1 weighs 0.25 and cell 2 weighs 0.75.
    const float fz = (point.z - origin_.z) / cellSize_ - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int z0 = static_cast<int>(std::floor(fz));
    const float tx = fx - static_cast<float>(x0);
    const float tz = fz - static_cast<float>(z0);
    float sum = 0;
    float weights = 0;
    for (int k = 0; k < 4; ++k) {
        const int x = x0 + (k & 1);
        const int z = z0 + (k >> 1);
        if (!contains(x, z)) {
            continue;
        }
        const int n = index(x, z);
        // The point's own cell needs its own test, since canStep is false from a cell to itself.
        if (n != *cell && !canStep(*cell, n)) {
            continue;
        }
        const float w = ((k & 1) != 0 ? tx : 1 - tx) * ((k >> 1) != 0 ? tz : 1 - tz);
        sum += w * height_[n];
        weights += w;
    }
    // Dividing by the weights used makes up for neighbours left out, so a wall or a drop beside
    // the cell does not pull the height towards zero.
    return weights > 1e-6f ? sum / weights : height_[*cell];
}

} // namespace engine::nav
