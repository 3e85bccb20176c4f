#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace vantrel {

// Shows a lock on a button for as long as the button cannot be pressed, whoever opens it.
class LockedLook : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> lock;

    void onLateUpdate() override;
};

} // namespace vantrel
