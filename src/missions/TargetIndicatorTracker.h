#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// The shared working of the two trackers: an on-screen marker over the target while it is in
// view, an off-screen arrow held near the border while it is not. The variants differ only in
// the marker's offset and the arrow's margin.
//
// Our mends to the rule, for what a player sees (docs/enemies-and-hud.md):
// - the target is projected with the camera that draws the frame (the kill camera while it is
//   on duty), after every per-frame call, so the camera has already moved this frame;
// - behind the camera the arrow goes to the border the way the target really is, never off it;
// - the arrow is turned to point the way (its picture points along its object's up);
// - indicators placed this frame by other trackers, and the read-outs in keepClearOf, are
//   kept clear of: a marker slides up (or down), an arrow along its border.
class TargetIndicatorTracker : public engine::Behaviour {
public:
    // Where the indicators of a projected target go.
    struct Placement {
        bool onScreen = false;
        // The marker's position when on screen, the arrow's otherwise (window pixels).
        engine::Vec3 position;
        // Unit vector from the middle of the screen toward the target (window pixels, y up).
        engine::Vec2 direction{0, 1};
    };

    // Scene-wired.
    engine::Ref<engine::GameObject> go;
    // Read-outs the indicators never cover (the stage's enemy counter).
    std::vector<engine::Ref<engine::GameObject>> keepClearOf;

    // Given by setIndicators.
    engine::Ref<engine::Image> OnScreenSprite;
    engine::Ref<engine::Image> OffScreenSprite;
    engine::Ref<engine::Camera> CC;

    bool checkIndicatorActivate = true;

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

    void setIndicators(engine::GameObject& marker, engine::GameObject& arrow, engine::Camera& camera);
    void ActivateIndicators();
    void DeActivateIndicators();
    void SetNaviagtiojnOff();

    float markerOffset() const { return markerOffset_; }
    float arrowMargin() const { return arrowMargin_; }

    // `screenPoint` is the camera's projection: pixels from the bottom-left, z the distance in
    // front of the camera (negative behind it).
    static Placement place(engine::Vec3 screenPoint, engine::Screen screen, float markerOffset, float arrowMargin);
    // The arrow's turn about the view axis, in degrees, that points its up along `direction`.
    static float arrowDegrees(engine::Vec2 direction);

protected:
    TargetIndicatorTracker(float markerOffset, float arrowMargin)
        : markerOffset_(markerOffset), arrowMargin_(arrowMargin) {}

private:
    void placeIndicators();
    void showIndicators(bool on);
    engine::Camera* projectingCamera() const;
    // Slides the shown indicator clear of what is taken; positions in reference units.
    engine::Vec2 keptClear(const engine::GameObject& shown, engine::Vec2 at, bool isArrow) const;
    std::vector<engine::Rect> takenAreas() const;
    // This frame's placed indicator, if any.
    const engine::GameObject* placedThisFrame() const;
    static std::vector<TargetIndicatorTracker*>& live();

    float markerOffset_;
    float arrowMargin_;
    std::int64_t placedFrame_ = -1;
    bool arrowAlongX_ = true;
};

} // namespace vantrel
