#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

class TintedCrosshair;

// Turns the crosshair on its object red while the view points at an enemy, white while it points
// at anything else; pointing at the empty sky leaves it as it was.
class cursorhandlerScript : public engine::Behaviour {
public:
    // Its position and facing give the aim.
    engine::Ref<engine::GameObject> originofraycast;

    static constexpr float rayLength = 200;

    void onStart() override;
    void onUpdate() override;

private:
    engine::Ref<TintedCrosshair> crosshair_;
};

} // namespace vantrel
