#pragma once

#include "combat/HideMouse.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The pointer is held for mouse look exactly while the player plays (the level's player-controls
// object `controls` is on) and free while a panel is up, so the panel's buttons can be clicked
// and the controller's focus walks them. It decides after every per-frame call: the Esc that
// pauses or resumes also toggles HideMouse in that frame, which would otherwise turn the pointer
// the wrong way each time.
class PointerLockDuringPlay : public engine::Behaviour {
public:
    engine::Ref<HideMouse> pointer;
    engine::Ref<engine::GameObject> controls;

    void onLateUpdate() override;
};

} // namespace vantrel
