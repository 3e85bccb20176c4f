#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/ai/WaypointList.h"

namespace vantrel {

// One enemy slot of a stage, edited in the scene: where the enemy appears and which route it
// patrols. Slots of one stage may share a route.
struct CoverAgentsConfigrationClass {
    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<engine::ai::WaypointList> AIWpointsObject;
};

} // namespace vantrel
