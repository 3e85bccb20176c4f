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

SunShadowView::SunShadowView(Vec3 eye, Vec3 sunDirection, const SunShadows& settings)
    : resolution_(std::max(settings.resolution, stepsAcross)), halfSize_(std::max(settings.distance, 0.5f)),
      bounds_(Mat4{}) {
    const Quat rotation = facing(sunDirection);
    const float texel = 2.0f * halfSize_ / static_cast<float>(resolution_);
    centre_ = snapped(eye, rotation, texel * static_cast<float>(resolution_ / stepsAcross));
    viewProjection_ = projectionFor(halfSize_) * Mat4::view(centre_, rotation);
    textureMatrix_ = Mat4::translation({0.5f, 0.5f, 0.5f}) * Mat4::scale({0.5f, 0.5f, 0.5f}) * viewProjection_;
    bounds_ = Frustum(viewProjection_);
}

void SunShadowView::Texels::cover(const Texels& other) {
    if (other.empty()) {
        return;
    }
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

// Seen along the sun a sphere is a circle of its own radius, whatever its depth.
SunShadowView::Texels SunShadowView::texelsOf(Vec3 centre, float radius) const {
    const Vec3 p = viewProjection_.transformPoint(centre);
    const float perUnit = static_cast<float>(resolution_) / 2.0f;
    const float reach = radius / halfSize_ * perUnit + 1.0f;
    auto texel = [&](float ndc, float by, bool up) {
        const float t = (ndc + 1.0f) * perUnit + by;
        return std::clamp(static_cast<int>(up ? std::ceil(t) : std::floor(t)), 0, resolution_);
    };
    return {texel(p.x, -reach, false), texel(p.y, -reach, false), texel(p.x, reach, true), texel(p.y, reach, true)};
}

} // namespace engine
