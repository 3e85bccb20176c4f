#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace vantrel {

// Keeps indicators readable where the placement rule would lay them over each other or over
// other read-outs: an indicator is slid along one axis, just far enough to clear what is taken.
// Everything is in overlay reference units (1920 x 1080, origin bottom left).
class IndicatorLayout {
public:
    // What an indicator covers: its own picture and the labels and pictures of its children.
    static engine::Rect footprint(const engine::GameObject& indicator);

    // Where to put an indicator now at `at`, covering `area` there: slid along `axis` (unit x
    // or y) past every rect of `taken` it meets, the positive way first, else the negative way,
    // staying inside `bounds`; left at `at` when neither way fits.
    static engine::Vec2 clear(engine::Vec2 at, engine::Rect area, const std::vector<engine::Rect>& taken,
                              engine::Vec2 axis, engine::Rect bounds);

    IndicatorLayout() = delete;

private:
    static bool slide(engine::Rect& area, const std::vector<engine::Rect>& taken, float sign, engine::Vec2 axis);
};

} // namespace vantrel
