/*
 * Lays the rows out again only in a frame where their number differs from the last layout, and
 * leaves the scroll position alone in between. A row swapped for another without a change in the
 * count is not noticed.
 */
#include "scenes/runtime/ChatColumn.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace vantrel {

void ChatColumn::onLateUpdate() {
    if (!view || !view->content) {
        return;
    }
    engine::GameObject& content = *view->content;
    const std::size_t rows = content.childCount();
    if (rows == laidOut_) {
        return;
    }
    laidOut_ = rows;
    const float height = std::max(view->size.y, rowPitch * static_cast<float>(rows));
    view->contentSize = {view->contentSize.x, height};
    for (std::size_t i = 0; i < rows; ++i) {
        engine::Transform& row = content.child(i).transform();
        const engine::Vec3 at = row.localPosition();
        // Heights are measured from the content's middle, and the half pitch centres each row in
        // its band: four rows at a pitch of 150 in a content 600 high sit at 225, 75, -75 and
        // -225.
        row.setLocalPosition({at.x, height / 2 - rowPitch * (static_cast<float>(i) + 0.5f), at.z});
    }
    // The newest row at the bottom edge.
    view->setVerticalNormalizedPosition(0);
}

} // namespace vantrel
