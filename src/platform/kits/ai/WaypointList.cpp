/*
 * Copies the current positions of the object's direct children, so a moved child shows in the next
 * call.
 */
#include "platform/kits/ai/WaypointList.h"

#include "platform/core/GameObject.h"

namespace engine::ai {

std::vector<Vec3> WaypointList::points() const {
    std::vector<Vec3> out;
    for (const auto& child : gameObject().children()) {
        out.push_back(child->transform().position());
    }
    return out;
}

} // namespace engine::ai
