#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/ai/WaypointList.h"

namespace engine::ai {

// The route one enemy patrols; the level hands it a shared WaypointList when it spawns the enemy.
class Waypoints : public Behaviour {
public:
    Ref<WaypointList> list;
};

} // namespace engine::ai
