#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace engine {

// One joint's local placement in a pose.
struct JointPose {
    Quat rotation;
    Vec3 position;
};

} // namespace engine
