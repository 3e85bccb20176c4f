#pragma once

#include "platform/nav/NavSolid.h"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::nav {

// What of a scene the navigation grid is cut from: its static colliders, that is the enabled
// ones on active objects that are not triggers, have no rigid body above them and are not part
// of an agent or of a character controller's object (enemies and the player are not scenery).
class NavScenery {
public:
    static std::vector<NavSolid> solidsOf(const Scene& scene);

    NavScenery() = delete;
};

} // namespace engine::nav
