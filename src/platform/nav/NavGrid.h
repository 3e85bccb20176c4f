#pragma once

#include "platform/core/Vec3.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::nav {

// The walkable ground of a scene as a grid of square cells over the x-z plane, one ground
// height per cell. Neighbouring walkable cells (diagonals too, unless they cut a blocked
// corner) are joined when their heights differ by at most maxClimb. Cells joined to each other
// share a region number, so a search knows at once whether a goal can be reached.
class NavGrid {
public:
    static constexpr int noRegion = -1;
    // The eight neighbours, sides first; bit k of links() is the step (stepX[k], stepZ[k]).
    static constexpr int stepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int stepZ[8] = {0, 0, 1, -1, 1, -1, 1, -1};

    // Every cell blocked; `origin` is the minimum x-z corner of cell (0, 0).
    NavGrid(Vec3 origin, int width, int depth, float cellSize, float maxClimb);

    int width() const { return width_; }
    int depth() const { return depth_; }
    int cellCount() const { return width_ * depth_; }
    float cellSize() const { return cellSize_; }
    float maxClimb() const { return maxClimb_; }
    Vec3 origin() const { return origin_; }

    bool contains(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < depth_; }
    int index(int x, int z) const { return z * width_ + x; }
    int cellX(int index) const { return index % width_; }
    int cellZ(int index) const { return index / width_; }
    // The cell under a point, or none outside the grid.
    std::optional<int> cellAt(Vec3 point) const;
    // The middle of a cell, at its ground height.
    Vec3 centre(int index) const;

    bool walkable(int index) const { return walkable_[index] != 0; }
    float height(int index) const { return height_[index]; }
    void setCell(int index, bool walkable, float height);
    // Counted when finished.
    int walkableCount() const { return walkableCount_; }
    // Both walkable, side by side or diagonal, and within maxClimb of each other (once finished).
    bool canStep(int from, int to) const;
    std::uint8_t links(int index) const { return links_[index]; }

    // Joins neighbours and numbers the joined areas; call once the cells are set.
    void finish();
    int region(int index) const { return region_[index]; }

    // The walkable cell nearest to `point` (its height counted), within `maxCells` rings of cells.
    std::optional<int> nearestWalkable(Vec3 point, int maxCells) const;
    // The cell of `region` nearest to `point` (its height counted).
    std::optional<int> nearestInRegion(Vec3 point, int region) const;
    // A straight walk from a to b crosses only joined walkable cells.
    bool clearLine(Vec3 a, Vec3 b) const;
    // The ground under a point, blended between joined neighbours; the point's own y off the grid.
    float groundHeight(Vec3 point) const;

private:
    bool joins(int x, int z, int dx, int dz) const;

    Vec3 origin_;
    int width_;
    int depth_;
    float cellSize_;
    float maxClimb_;
    std::vector<float> height_;
    std::vector<std::uint8_t> walkable_;
    std::vector<int> region_;
    std::vector<std::uint8_t> links_;
    int walkableCount_ = 0;
};

} // namespace engine::nav
