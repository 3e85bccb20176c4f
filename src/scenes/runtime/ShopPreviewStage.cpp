#include "scenes/runtime/ShopPreviewStage.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/input/CanvasSpace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

namespace {

constexpr float radians = std::numbers::pi_v<float> / 180.0f;
constexpr float fullTurn = 360.0f;
constexpr float wallDepth = 0.1f;
constexpr float wallMargin = 1.1f;

// World scale of `object` as its parent sees it: so a placement in world units lands as meant.
engine::Vec3 localFor(const engine::GameObject& object, engine::Vec3 world) {
    const engine::GameObject* parent = object.parent();
    if (parent == nullptr) {
        return world;
    }
    const engine::Vec3 s = parent->transform().lossyScale();
    auto over = [](float w, float p) { return std::fabs(p) > 1e-6f ? w / p : w; };
    return {over(world.x, s.x), over(world.y, s.y), over(world.z, s.z)};
}

} // namespace

void ShopPreviewStage::onEnable() {
    angle_ = startDegrees;
    // In place before the first frame it is drawn in.
    place();
}

void ShopPreviewStage::onLateUpdate() {
    angle_ = std::fmod(angle_ + degreesPerSecond * time().unscaledDeltaTime(), fullTurn);
    place();
}

void ShopPreviewStage::place() {
    if (turntable) {
        turntable->transform().setLocalRotation(engine::Quat::euler(tiltDegrees, 0, 0) * engine::Quat::euler(0, angle_, 0));
    }
    const engine::Camera* camera = engine::Camera::drawing(engine());
    if (camera == nullptr || !stage) {
        return;
    }
    const engine::Transform& eye = camera->transform();
    const float halfHeight = std::tan(camera->fieldOfView * radians / 2);
    const float halfWidth = halfHeight * camera->aspect();
    const engine::Vec2 ref = engine::CanvasSpace::reference;
    const engine::Vec2 centre = slot.center();
    // The overlay stretches the reference screen over the view on each axis; so does this.
    const float x = (centre.x / ref.x * 2 - 1) * halfWidth * stageDistance;
    const float y = (centre.y / ref.y * 2 - 1) * halfHeight * stageDistance;
    const float slotHeight = slot.height / ref.y * 2 * halfHeight * stageDistance;
    const float slotWidth = slot.width / ref.x * 2 * halfWidth * stageDistance;
    const float aspect = slot.width / std::max(slot.height, 1.0f);
    const float fit = std::min(slotHeight, slotWidth / aspect);
    // A model turning towards the camera comes nearer and looks bigger: sized so that even its
    // nearest point (half the box's width in front of the middle) stays inside the slot.
    const float scale = fit * stageDistance / (stageDistance + fit * aspect / 2);

    stage->transform().setPositionAndRotation(eye.position() + eye.forward() * stageDistance + eye.right() * x + eye.up() * y,
                                              eye.rotation());
    stage->transform().setLocalScale(localFor(*stage, {scale, scale, scale}));
    if (wall) {
        const float height = 2 * halfHeight * wallDistance * wallMargin;
        wall->transform().setPositionAndRotation(eye.position() + eye.forward() * wallDistance, eye.rotation());
        wall->transform().setLocalScale(localFor(*wall, {height * camera->aspect(), height, wallDepth}));
    }
}

} // namespace vantrel
