#pragma once

#include "platform/render/Mat4.h"
#include "platform/render/RenderList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Splits the sun's shadow casters into settled ones (in the same place for `settleFrames`
// frames in a row: walls, crates, a body at rest) and moving ones, and says what of the shadow
// map must be drawn again. The settled casters go into a kept layer, drawn only when that set
// or the map's place changes; the map itself is a copy of the layer plus the moving casters,
// remade only when either changed. So walls and crates cost nothing while enemies walk, and a
// still scene costs nothing at all. A caster is known by its shape and placement: one that
// moves is a new caster, and the one it was is gone.
class ShadowCasterSort {
public:
    static constexpr int settleFrames = 15;

    struct Work {
        std::vector<const RenderList::MeshDraw*> settled;
        std::vector<const RenderList::MeshDraw*> moving;
        bool redrawSettled = false;  // the kept layer is out of date
        bool redrawMap = false;      // the map is out of date (always so when the layer is)
    };

    // This frame's casters (those that reach the map) and the map's view and size. Call
    // drawn() once the work is done.
    const Work& sort(const std::vector<const RenderList::MeshDraw*>& casters, const Mat4& view, int resolution);
    void drawn();
    // After the maps were lost or remade: the next frame draws everything again.
    void forget();

private:
    static std::uint64_t identity(const RenderList::MeshDraw& caster);

    std::unordered_map<std::uint64_t, int> ages_;
    std::unordered_map<std::uint64_t, int> nextAges_;
    std::vector<std::uint64_t> settledIds_;
    std::vector<std::uint64_t> movingIds_;
    std::uint64_t settledKey_ = 0;
    std::uint64_t mapKey_ = 0;
    std::uint64_t drawnSettledKey_ = 0;
    std::uint64_t drawnMapKey_ = 0;
    Work work_;
};

} // namespace engine
