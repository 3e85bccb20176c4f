#include "platform/render/SunShadowView.h"

#include "platform/core/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Quat facing(Vec3 direction) {
    const Vec3 d = direction.normalized();
    // Straight down (or up) has no use for world up as the map's up.
    return Quat::lookRotation(d, std::fabs(d.y) > 0.99f ? Vec3::forward() : Vec3::up());
}

Mat4 projectionFor(float halfSize) {
    return Mat4::scale({1.0f / halfSize, 1.0f / halfSize, 1.0f / SunShadowView::depthRange});
}

Vec3 snapped(Vec3 wanted, Quat rotation, float step) {
    const Vec3 right = rotation * Vec3::right();
    const Vec3 up = rotation * Vec3::up();
    const Vec3 along = rotation * Vec3::forward();
    auto snap = [&](float v) { return std::round(v / step) * step; };
    // Along the sun too: the depth range is far wider than a step, and a map that followed the
    // camera in depth would have to be drawn again at every step of the player.
    return right * snap(wanted.dot(right)) + up * snap(wanted.dot(up)) + along * snap(wanted.dot(along));
}
} // namespace

SunShadowView::SunShadowView(Vec3 eye, Vec3 sunDirection, const SunShadows& settings) : bounds_(Mat4{}) {
    const float halfSize = std::max(settings.distance, 0.5f);
    const Quat rotation = facing(sunDirection);
    const int resolution = std::max(settings.resolution, stepsAcross);
    const float texel = 2.0f * halfSize / static_cast<float>(resolution);
    centre_ = snapped(eye, rotation, texel * static_cast<float>(resolution / stepsAcross));
    viewProjection_ = projectionFor(halfSize) * Mat4::view(centre_, rotation);
    textureMatrix_ = Mat4::translation({0.5f, 0.5f, 0.5f}) * Mat4::scale({0.5f, 0.5f, 0.5f}) * viewProjection_;
    bounds_ = Frustum(viewProjection_);
}

} // namespace engine
