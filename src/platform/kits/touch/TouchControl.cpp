/*
 * Joins the control to the engine's kit while enabled; on disabling, its finger is dropped even
 * without a kit.
 */
#include "platform/kits/touch/TouchControl.h"

#include "platform/kits/touch/TouchInput.h"

namespace engine::touch {

void TouchControl::onEnable() {
    if (TouchInput* kit = TouchInput::find(engine())) {
        kit->add(*this);
    }
}

void TouchControl::onDisable() {
    letGo();
    if (TouchInput* kit = TouchInput::find(engine())) {
        kit->remove(*this);
    }
}

} // namespace engine::touch
