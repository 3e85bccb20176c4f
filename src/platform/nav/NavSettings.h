#pragma once

namespace engine::nav {

// How a scene's walkable ground is cut into cells, and the agent it is cut for. Obstacles are
// widened by agentRadius, so an agent's centre may stand on any walkable cell.
struct NavSettings {
    float cellSize = 0.5f;
    float agentRadius = 0.5f;
    // Room needed above the ground: a solid lower than this over a cell blocks it.
    float agentHeight = 2.0f;
    // The largest step up or down between neighbouring cells an agent walks.
    float maxClimb = 0.4f;
    // Path searches granted per frame across all agents; the rest wait a frame.
    int searchesPerFrame = 4;
    // How often (seconds of game time) the static colliders are looked over; when some were
    // switched on or off, or resized (a level's scenery shown after the first cut), the grid is
    // cut again. Moving scenery is not noticed: call NavWorld::rebuild(). 0: never.
    float sceneryCheckSeconds = 1.0f;
};

} // namespace engine::nav
