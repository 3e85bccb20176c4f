#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/FpCamera.h"

namespace vantrel {

// The player's own body is seen only from behind: shown while the view is in third person,
// hidden in first person, where the camera sits inside its head.
class ThirdPersonBody : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::fps::FpCamera> view;
    engine::Ref<engine::GameObject> body;

    void onUpdate() override;
};

} // namespace vantrel
