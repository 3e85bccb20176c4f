#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Image.h"

namespace vantrel {

// The shared working of the two trackers: an on-screen marker over the target while it is in
// view, an off-screen arrow held near the border while it is not. The variants differ only in
// the marker's offset and the arrow's margin.
class TargetIndicatorTracker : public engine::Behaviour {
public:
    // Where the indicators of a projected target go.
    struct Placement {
        bool onScreen = false;
        // The marker's position when on screen, the arrow's otherwise (overlay pixels).
        engine::Vec3 position;
    };

    // Scene-wired.
    engine::Ref<engine::GameObject> go;

    // Given by setIndicators.
    engine::Ref<engine::Image> OnScreenSprite;
    engine::Ref<engine::Image> OffScreenSprite;
    engine::Ref<engine::Camera> CC;

    bool checkIndicatorActivate = true;

    void onUpdate() override;

    void setIndicators(engine::GameObject& marker, engine::GameObject& arrow, engine::Camera& camera);
    void ActivateIndicators();
    void DeActivateIndicators();
    void SetNaviagtiojnOff();

    float markerOffset() const { return markerOffset_; }
    float arrowMargin() const { return arrowMargin_; }

    // `screenPoint` is the camera's projection: pixels from the bottom-left, z the distance in
    // front of the camera (negative behind it).
    static Placement place(engine::Vec3 screenPoint, engine::Screen screen, float markerOffset, float arrowMargin);

protected:
    TargetIndicatorTracker(float markerOffset, float arrowMargin)
        : markerOffset_(markerOffset), arrowMargin_(arrowMargin) {}

private:
    void placeIndicators();
    void showIndicators(bool on);

    float markerOffset_;
    float arrowMargin_;
};

} // namespace vantrel
