#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/SimpleCrosshair.h"
#include "platform/ui/Canvas.h"

namespace vantrel {

// While the kill camera has the view, the HUD and the crosshair are not drawn: they belong to the
// player's eyes, and over a shot followed from outside they would only be in the way. The HUD's
// canvas is switched off rather than its object, so every behaviour under it keeps running.
class KillCameraHud : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> hud;
    engine::Ref<engine::fps::SimpleCrosshair> crosshair;

    void onLateUpdate() override;
};

} // namespace vantrel
