/*
 * Each late update derives one flag from whether the controls are active in the hierarchy and
 * gives it to both HideMouse and the input source; unset controls count as not playing.
 */
#include "scenes/runtime/PointerLockDuringPlay.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"

namespace vantrel {

void PointerLockDuringPlay::onLateUpdate() {
    const bool playing = controls && controls->activeInHierarchy();
    if (pointer) {
        pointer->MouseToggle = playing;
    }
    if (engine::InputSource* input = engine::InputSource::find(engine())) {
        input->state.requestPointerLock(playing);
    }
}

} // namespace vantrel
