#include "missions/TargetIndicatorTracker.h"

#include "platform/input/CanvasSpace.h"

#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"

#include <cmath>

namespace vantrel {

TargetIndicatorTracker::Placement TargetIndicatorTracker::place(engine::Vec3 screenPoint, engine::Screen screen,
                                                                float markerOffset, float arrowMargin) {
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float x = screenPoint.x;
    const float y = screenPoint.y;
    if (screenPoint.z > 0 && x > 0 && x < width && y > 0 && y < height) {
        return {true, {x, y + markerOffset, 0.0f}};
    }
    // Behind the camera the projection comes out mirrored; the border checks use the mirrored point,
    // but a coordinate no test moves keeps its projected value.
    const float tx = screenPoint.z < 0 ? -x : x;
    const float ty = screenPoint.z < 0 ? -y : y;
    engine::Vec3 arrow{x, y, 0.0f};
    if (tx > width) {
        arrow.x = width - arrowMargin;
    }
    if (tx < 0) {
        arrow.x = arrowMargin;
    }
    if (ty > height) {
        arrow.y = height - arrowMargin;
    }
    if (ty < 0) {
        arrow.y = arrowMargin;
    }
    return {false, arrow};
}

void TargetIndicatorTracker::onUpdate() {
    if (checkIndicatorActivate) {
        placeIndicators();
    }
}

void TargetIndicatorTracker::placeIndicators() {
    if (!go || !OnScreenSprite || !OffScreenSprite || !CC) {
        return;
    }
    const engine::Vec3 projected = CC->worldToScreenPoint(go->transform().position());
    const Placement where = place(projected, engine().screen(), markerOffset_, arrowMargin_);
    engine::GameObject& marker = OnScreenSprite->gameObject();
    engine::GameObject& arrow = OffScreenSprite->gameObject();
    // The rule works in window pixels; the overlay is laid out on the 1920 x 1080 reference
    // screen and stretched to the window, so the point goes back into reference units.
    const engine::Vec2 onCanvas = engine::CanvasSpace::fromScreen({where.position.x, where.position.y}, engine().screen());
    const engine::Vec3 position{onCanvas.x, onCanvas.y, where.position.z};
    (where.onScreen ? marker : arrow).transform().setPosition(position);
    if (!where.onScreen) {
        // The arrow's picture points along its x axis: out from the middle of the screen to it.
        const engine::Screen screen = engine().screen();
        const float dx = where.position.x - 0.5f * static_cast<float>(screen.width);
        const float dy = where.position.y - 0.5f * static_cast<float>(screen.height);
        arrow.transform().setEulerAngles({0, 0, std::atan2(dy, dx) * engine::math::radToDeg});
    }
    marker.setActive(where.onScreen);
    arrow.setActive(!where.onScreen);
}

void TargetIndicatorTracker::setIndicators(engine::GameObject& marker, engine::GameObject& arrow, engine::Camera& camera) {
    OnScreenSprite = marker.getComponent<engine::Image>();
    OffScreenSprite = arrow.getComponent<engine::Image>();
    marker.setActive(true);
    arrow.setActive(true);
    CC = &camera;
}

void TargetIndicatorTracker::showIndicators(bool on) {
    if (OnScreenSprite) {
        OnScreenSprite->gameObject().setActive(on);
    }
    if (OffScreenSprite) {
        OffScreenSprite->gameObject().setActive(on);
    }
}

void TargetIndicatorTracker::ActivateIndicators() {
    checkIndicatorActivate = true;
    showIndicators(true);
}

void TargetIndicatorTracker::DeActivateIndicators() {
    checkIndicatorActivate = false;
    showIndicators(false);
}

void TargetIndicatorTracker::SetNaviagtiojnOff() {
    // Only the drawing stops; the objects stay on and placement goes on.
    if (OnScreenSprite) {
        OnScreenSprite->setEnabled(false);
    }
    if (OffScreenSprite) {
        OffScreenSprite->setEnabled(false);
    }
}

} // namespace vantrel
