#pragma once

#include "platform/nav/NavGrid.h"
#include "platform/nav/NavSettings.h"
#include "platform/nav/NavSolid.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::nav {

// Cuts a grid from solids: a cell's ground is the lowest top surface with agentHeight of room
// above it; it is blocked where a solid widened by agentRadius rises more than maxClimb above
// that ground within agentHeight.
class NavGridBuilder {
public:
    static NavGrid build(const std::vector<NavSolid>& solids, const NavSettings& settings);
    // The scene's static colliders: enabled, on active objects, not triggers, with no rigid body
    // above them and not part of an agent or a character controller's object.
    static std::vector<NavSolid> solidsOf(const Scene& scene);
};

} // namespace engine::nav
