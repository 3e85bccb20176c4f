#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"

namespace vantrel {

// Shows a shop's 3D model "in" its 2D page. Meshes are drawn before the overlay canvases, so the
// page leaves its preview slot uncovered and this keeps the stage in front of the camera the
// frame is drawn with, exactly behind that slot and sized to fit it, with the model turning
// slowly and a wall filling the rest of the view. Works with whatever camera the scene has.
class ShopPreviewStage : public engine::Behaviour {
public:
    static constexpr float stageDistance = 4;  // metres in front of the camera
    static constexpr float wallDistance = 20;
    static constexpr float tiltDegrees = 12;   // seen a little from above

    // Scene-wired. The slot in reference pixels (1920 x 1080, origin bottom left).
    engine::Rect slot;
    float degreesPerSecond = 30;
    // Where the turn starts each time the page opens: the model's best side.
    float startDegrees = 0;
    // Placed over the slot; its models are fitted to a box of slot width / height by 1.
    engine::Ref<engine::GameObject> stage;
    // Turns on the stage; holds the models.
    engine::Ref<engine::GameObject> turntable;
    // Fills the view behind the stage.
    engine::Ref<engine::GameObject> wall;

    float angle() const { return angle_; }

    void onEnable() override;
    void onLateUpdate() override;

private:
    void place();

    float angle_ = 0;
};

} // namespace vantrel
