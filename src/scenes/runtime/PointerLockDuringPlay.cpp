#include "scenes/runtime/PointerLockDuringPlay.h"

namespace vantrel {

void PointerLockDuringPlay::onEnable() {
    if (pointer) {
        pointer->MouseToggle = true;
    }
}

void PointerLockDuringPlay::onDisable() {
    if (pointer) {
        pointer->MouseToggle = false;
    }
}

} // namespace vantrel
