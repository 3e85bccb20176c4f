#pragma once

#include "combat/HideMouse.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace vantrel {

// On the level's player-controls object, which is on exactly while the player plays: the pointer
// is held for mouse look while it is on and let go while a panel is up, so the panel's buttons
// can be clicked. Esc still toggles it in between (HideMouse), as it pauses too.
class PointerLockDuringPlay : public engine::Behaviour {
public:
    engine::Ref<HideMouse> pointer;

    void onEnable() override;
    void onDisable() override;
};

} // namespace vantrel
