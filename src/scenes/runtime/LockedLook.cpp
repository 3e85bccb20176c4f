/*
 * Flips the lock only when its active state equals the button's interactable flag, the one wrong
 * combination.
 */
#include "scenes/runtime/LockedLook.h"

namespace vantrel {

void LockedLook::onLateUpdate() {
    if (button && lock && lock->activeSelf() == button->interactable) {
        lock->setActive(!button->interactable);
    }
}

} // namespace vantrel
