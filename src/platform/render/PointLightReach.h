#pragma once

#include "platform/render/RenderList.h"

#include <vector>

namespace engine {

// Which meshes a frame's lit point lights can brighten at all: those whose bounding sphere comes
// within some light's range. Only they are drawn with the point-light shader; the rest of the
// picture (far walls, enemies across the yard) pays nothing for a muzzle flash.
class PointLightReach {
public:
    static bool reaches(const RenderList::MeshDraw& mesh, const std::vector<RenderList::PointLightDraw>& lights);
    // `meshes` split, keeping their order, into those reached and the others.
    static void split(const std::vector<const RenderList::MeshDraw*>& meshes,
                      const std::vector<RenderList::PointLightDraw>& lights,
                      std::vector<const RenderList::MeshDraw*>& reached,
                      std::vector<const RenderList::MeshDraw*>& others);

    PointLightReach() = delete;
};

} // namespace engine
