/*
 * Each frame matches the body's active state to the view's thirdPerson(), calling setActive() only
 * on a change.
 */
#include "scenes/runtime/ThirdPersonBody.h"

namespace vantrel {

void ThirdPersonBody::onUpdate() {
    if (!view || !body) {
        return;
    }
    const bool behind = view->thirdPerson();
    if (body->activeSelf() != behind) {
        body->setActive(behind);
    }
}

} // namespace vantrel
