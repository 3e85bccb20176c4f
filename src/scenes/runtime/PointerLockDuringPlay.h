#pragma once

#include "combat/HideMouse.h"
#include "missions/ForestLevelManagerScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

// The one that decides whether the pointer is held in a chapter scene: held during play (the
// mouse looks and fires), free while any of the mission's panels is up, so its buttons can be
// clicked. It decides after every other per-frame call, from the panels themselves, so no order
// of Esc, pause buttons and panels can leave the pointer in the wrong state. HideMouse's flag is
// kept equal to the decision, so it always tells whether the pointer is held.
class PointerLockDuringPlay : public engine::Behaviour {
public:
    engine::Ref<ForestLevelManagerScript> manager;
    engine::Ref<HideMouse> pointer;
    engine::Ref<engine::GameObject> controls;

    void onStart() override;
    void onLateUpdate() override;

    // Whether the pointer is to be held with the mission in this state.
    static bool wanted(const ForestLevelManagerScript& mission);
};

} // namespace vantrel
