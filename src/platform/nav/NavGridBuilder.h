#pragma once

#include "platform/nav/NavGrid.h"
#include "platform/nav/NavSettings.h"
#include "platform/nav/NavSolid.h"

#include <vector>

namespace engine::nav {

// Cuts a grid from solids: a cell's ground is the lowest top surface with agentHeight of room
// above it; it is blocked where a solid widened by agentRadius rises more than maxClimb above
// that ground within agentHeight; walkable cells within agentRadius of a drop are blocked too.
class NavGridBuilder {
public:
    static NavGrid build(const std::vector<NavSolid>& solids, const NavSettings& settings);

    NavGridBuilder() = delete;
};

} // namespace engine::nav
