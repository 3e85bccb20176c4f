#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

#include <cstddef>
#include <vector>

namespace vantrel {

// Drives its object round a loop of world points (a patrol drone, a boat, a crane hook) at
// `unitsPerFrame`, facing the way it goes. The pace is per frame: 60 times that a second at
// 60 fps; a frame of time scale 0 (a paused game) does not move it. Each frame it goes the
// whole distance, turning at the points it passes.
class WaypointMover : public engine::Behaviour {
public:
    std::vector<engine::Vec3> points;
    float unitsPerFrame = 1;
    bool faceTravel = true;

    void onUpdate() override;
    std::size_t target() const { return target_; }

private:
    std::size_t target_ = 0;
};

} // namespace vantrel
