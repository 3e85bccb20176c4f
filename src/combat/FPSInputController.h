#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/sniperkit/CameraController.h"
#include "platform/kits/sniperkit/GunHandler.h"
#include "platform/ui/Slider.h"

namespace vantrel {

// The touch controller of the sniper missions: look, shoot, reload, next gun and scope clicks
// from the controls and keys, and the zoom from the zoom slider.
class FPSInputController : public engine::Behaviour {
public:
    static constexpr float startSensitivity = 0.15f;
    static constexpr float sprintMultiplier = 1.7f;

    // Found on this object when created.
    engine::Ref<engine::sniperkit::GunHandler> gunHanddle;
    engine::Ref<engine::sniperkit::CameraController> FPSmotor;
    float sensitivity = startSensitivity;
    // Scene-wired; its value-changed event calls SliderToZoom.
    engine::Ref<engine::Slider> mainSlider;
    // True while the slider rests at 0 (the zoom is off).
    bool check = true;
    // The last slider value, truncated.
    int prviousval = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void SliderToZoom(const engine::Slider& slider);
};

} // namespace vantrel
