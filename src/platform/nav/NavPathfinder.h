#pragma once

#include "platform/core/Vec3.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavPath.h"

#include <cstdint>
#include <vector>

namespace engine::nav {

// A* over a grid's cells (8 neighbours, octile distance, lightly weighted), then the cell path pulled straight
// wherever a clear line allows. A grid without any walkable cell (a scene without static
// colliders) is open space: the path is the straight line. Keeps its search arrays between
// searches.
class NavPathfinder {
public:
    explicit NavPathfinder(const NavGrid& grid);

    NavPath find(Vec3 from, Vec3 to);

private:
    bool search(int start, int goal);
    std::vector<Vec3> pull(const std::vector<int>& cells, Vec3 from, Vec3 to) const;

    struct Open {
        float estimate;
        int cell;
        bool operator>(const Open& o) const { return estimate > o.estimate; }
    };

    const NavGrid& grid_;
    std::vector<Open> open_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t searchId_ = 0;
};

} // namespace engine::nav
