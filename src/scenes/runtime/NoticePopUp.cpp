/*
 * Enabling the object starts a coroutine that scales it up over popSeconds, waits holdSeconds and
 * then destroys it.
 */
#include "scenes/runtime/NoticePopUp.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace vantrel {

void NoticePopUp::onEnable() { startRoutine(popUp()); }

engine::Routine NoticePopUp::popUp() {
    engine::Transform& placement = transform();
    for (float shown = 0; shown < popSeconds; shown += time().deltaTime()) {
        const float grown = std::clamp(shown / popSeconds, 0.0f, 1.0f);
        placement.setLocalScale({grown, grown, 1});
        co_await engine::NextFrame{};
    }
    // The loop ends before it has set full size, and a popSeconds of zero skips it altogether, so
    // the final scale is set here.
    placement.setLocalScale(engine::Vec3::one());
    co_await engine::WaitSeconds{holdSeconds};
    engine().destroy(gameObject());
}

} // namespace vantrel
