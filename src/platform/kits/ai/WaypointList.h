#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace engine::ai {

// A patrol route: the world positions of its object's children, in order. Several enemies may
// share one list.
class WaypointList : public Behaviour {
public:
    std::vector<Vec3> points() const;
};

} // namespace engine::ai
