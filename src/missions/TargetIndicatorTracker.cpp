#include "missions/TargetIndicatorTracker.h"

#include "missions/IndicatorLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Quat.h"
#include "platform/input/CanvasSpace.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
constexpr float degreesPerRadian = 1.0f / engine::math::degToRad;

engine::Vec2 unit(engine::Vec2 v, engine::Vec2 otherwise) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-3f ? engine::Vec2{v.x / length, v.y / length} : otherwise;
}

// Where a ray from the middle of the screen along `direction` meets the border drawn `margin`
// inside the screen's edges.
engine::Vec3 borderPoint(engine::Vec2 direction, float width, float height, float margin) {
    const float halfX = std::max(width / 2 - margin, 0.0f);
    const float halfY = std::max(height / 2 - margin, 0.0f);
    const float toX = std::fabs(direction.x) > 1e-6f ? halfX / std::fabs(direction.x) : 1e30f;
    const float toY = std::fabs(direction.y) > 1e-6f ? halfY / std::fabs(direction.y) : 1e30f;
    const float t = std::min(toX, toY);
    return {width / 2 + direction.x * t, height / 2 + direction.y * t, 0.0f};
}
} // namespace

std::vector<TargetIndicatorTracker*>& TargetIndicatorTracker::live() {
    static std::vector<TargetIndicatorTracker*> trackers;
    return trackers;
}

void TargetIndicatorTracker::onEnable() { live().push_back(this); }

void TargetIndicatorTracker::onDisable() { std::erase(live(), this); }

TargetIndicatorTracker::Placement TargetIndicatorTracker::place(engine::Vec3 screenPoint, engine::Screen screen,
                                                                float markerOffset, float arrowMargin) {
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float x = screenPoint.x;
    const float y = screenPoint.y;
    const engine::Vec2 fromMiddle{x - width / 2, y - height / 2};
    if (screenPoint.z > 0 && x > 0 && x < width && y > 0 && y < height) {
        return {true, {x, y + markerOffset, 0.0f}, unit(fromMiddle, {0, 1})};
    }
    if (screenPoint.z < 0) {
        // Behind the camera the projection comes out mirrored: the target lies the other way,
        // and straight behind counts as below.
        const engine::Vec2 toward = unit({-fromMiddle.x, -fromMiddle.y}, {0, -1});
        return {false, borderPoint(toward, width, height, arrowMargin), toward};
    }
    engine::Vec3 arrow{x, y, 0.0f};
    if (x > width) {
        arrow.x = width - arrowMargin;
    }
    if (x < 0) {
        arrow.x = arrowMargin;
    }
    if (y > height) {
        arrow.y = height - arrowMargin;
    }
    if (y < 0) {
        arrow.y = arrowMargin;
    }
    return {false, arrow, unit(fromMiddle, {0, 1})};
}

float TargetIndicatorTracker::arrowDegrees(engine::Vec2 direction) {
    // A turn by a about the view axis takes up (0, 1) to (-sin a, cos a).
    return std::atan2(-direction.x, direction.y) * degreesPerRadian;
}

void TargetIndicatorTracker::onLateUpdate() {
    if (checkIndicatorActivate) {
        placeIndicators();
    }
}

engine::Camera* TargetIndicatorTracker::projectingCamera() const {
    engine::Camera* own = CC.get();
    if (own != nullptr && own->isActiveAndEnabled() && own->gameObject().compareTag("MainCamera")) {
        return own;
    }
    // The kill camera, while it has switched the player's off.
    engine::Camera* drawing = engine::Camera::drawing(engine());
    return drawing != nullptr ? drawing : own;
}

void TargetIndicatorTracker::placeIndicators() {
    if (!go || !OnScreenSprite || !OffScreenSprite || !CC) {
        return;
    }
    const engine::Camera* camera = projectingCamera();
    const engine::Screen screen = engine().screen();
    const Placement where = place(camera->worldToScreenPoint(go->transform().position()), screen, markerOffset_, arrowMargin_);
    engine::GameObject& marker = OnScreenSprite->gameObject();
    engine::GameObject& arrow = OffScreenSprite->gameObject();
    engine::GameObject& shown = where.onScreen ? marker : arrow;
    if (!where.onScreen) {
        arrow.transform().setRotation(engine::Quat::euler(0, 0, arrowDegrees(where.direction)));
        // An arrow held on the top or bottom border slides along it, one on a side up and down.
        const float nearBorder = arrowMargin_ + 0.5f;
        arrowAlongX_ = where.position.y <= nearBorder || where.position.y >= static_cast<float>(screen.height) - nearBorder;
    }
    // The rule works in window pixels; the overlay is laid out on the 1920 x 1080 reference
    // screen and stretched to the window, so the point goes back into reference units.
    const engine::Vec2 onCanvas = engine::CanvasSpace::fromScreen({where.position.x, where.position.y}, screen);
    shown.transform().setPosition({onCanvas.x, onCanvas.y, where.position.z});
    marker.setActive(where.onScreen);
    arrow.setActive(!where.onScreen);
    const engine::Vec2 clear = keptClear(shown, onCanvas, !where.onScreen);
    shown.transform().setPosition({clear.x, clear.y, where.position.z});
    placedFrame_ = time().frameCount();
}

const engine::GameObject* TargetIndicatorTracker::placedThisFrame() const {
    if (placedFrame_ != time().frameCount()) {
        return nullptr;
    }
    for (const engine::Image* image : {OnScreenSprite.get(), OffScreenSprite.get()}) {
        if (image != nullptr && image->gameObject().activeInHierarchy()) {
            return &image->gameObject();
        }
    }
    return nullptr;
}

std::vector<engine::Rect> TargetIndicatorTracker::takenAreas() const {
    std::vector<engine::Rect> taken;
    for (const TargetIndicatorTracker* other : live()) {
        if (other == this || &other->engine() != &engine()) {
            continue;
        }
        if (const engine::GameObject* placed = other->placedThisFrame()) {
            taken.push_back(IndicatorLayout::footprint(*placed));
        }
    }
    for (const auto& readout : keepClearOf) {
        if (readout && readout->activeInHierarchy()) {
            taken.push_back(IndicatorLayout::footprint(*readout));
        }
    }
    return taken;
}

engine::Vec2 TargetIndicatorTracker::keptClear(const engine::GameObject& shown, engine::Vec2 at, bool isArrow) const {
    const std::vector<engine::Rect> taken = takenAreas();
    if (taken.empty()) {
        return at;
    }
    const engine::Vec2 axis = isArrow && arrowAlongX_ ? engine::Vec2{1, 0} : engine::Vec2{0, 1};
    const engine::Rect screen{0, 0, engine::CanvasSpace::reference.x, engine::CanvasSpace::reference.y};
    return IndicatorLayout::clear(at, IndicatorLayout::footprint(shown), taken, axis, screen);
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
