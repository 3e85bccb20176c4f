/*
 * Takes child order as age: each frame the older children are switched off and the newest are
 * placed again from the top. Hidden rows stay children, so they still count.
 */
#include "scenes/runtime/DialogRowStack.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace vantrel {

void DialogRowStack::onLateUpdate() {
    const auto& rows = gameObject().children();
    const int count = static_cast<int>(rows.size());
    // With five rows and three visible this is 2: rows 0 and 1 are hidden, and rows 2 to 4 sit at
    // y 0, -130 and -260.
    const int first = std::max(0, count - visibleRows);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& row = *rows[static_cast<std::size_t>(i)];
        if (i < first) {
            row.setActive(false);
            continue;
        }
        engine::Transform& t = row.transform();
        const engine::Vec3 at = t.localPosition();
        t.setLocalPosition({at.x, -static_cast<float>(i - first) * rowHeight, at.z});
    }
}

} // namespace vantrel
