#pragma once

#include "platform/core/Vec3.h"

#include <vector>

namespace engine::nav {

// A found path: its turning points from the start (excluded) to its end.
struct NavPath {
    std::vector<Vec3> corners;
    // The goal could not be reached; the path ends at the reachable cell nearest to it.
    bool partial = false;
    // No walkable ground at the start: there is no path at all.
    bool found = false;
};

} // namespace engine::nav
