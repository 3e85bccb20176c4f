/*
 * Works out an object's world position, rotation and scale from its local values and its parent's
 * world values, and keeps the result. Setters for world values convert into the parent's space,
 * store local values and let moved() forget what was kept. Computing a child's world first
 * computes its parent's, which is why moved() can stop at an object that keeps nothing.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// An axis scaled to zero gives 0 instead of an infinity or NaN.
Vec3 divideSafely(Vec3 v, Vec3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
} // namespace

const Transform* Transform::parentTransform() const {
    const GameObject* parent = owner_->parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

Transform::World Transform::world() const {
    if (!worldKept_) {
        const Transform* parent = parentTransform();
        if (parent == nullptr) {
            world_ = {localPosition_, localRotation_, localScale_};
        } else {
            const World above = parent->world();
            // The local offset is scaled, then rotated, then shifted. Under an unrotated parent at
            // (10, 0, 0) with scale 2, local (1, 0, 0) lands at (12, 0, 0).
            world_ = {above.position + above.rotation * localPosition_.scaled(above.scale), above.rotation * localRotation_,
                      above.scale.scaled(localScale_)};
        }
        worldKept_ = true;
    }
    return world_;
}

void Transform::moved() {
    if (!worldKept_) {
        return;  // nothing under it is kept either
    }
    worldKept_ = false;
    for (const auto& child : owner_->children()) {
        child->transform().moved();
    }
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const World w = world();
    return w.position + w.rotation * local.scaled(w.scale);
}

Vec3 Transform::inverseTransformPoint(Vec3 worldPoint) const {
    const World w = world();
    // Undoes transformPoint() in reverse order: shift, rotation, scale.
    return divideSafely(w.rotation.inverse() * (worldPoint - w.position), w.scale);
}

Vec3 Transform::position() const { return world().position; }

Quat Transform::rotation() const { return world().rotation; }

Vec3 Transform::lossyScale() const { return world().scale; }

void Transform::setPosition(Vec3 world) {
    const Transform* parent = parentTransform();
    localPosition_ = parent != nullptr ? parent->inverseTransformPoint(world) : world;
    moved();
}

void Transform::setRotation(Quat world) {
    const Transform* parent = parentTransform();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    setLocalRotation(parent != nullptr ? parent->rotation().inverse() * world : world);
}

void Transform::setPositionAndRotation(Vec3 world, Quat worldRotation) {
    setPosition(world);
    setRotation(worldRotation);
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 direction = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left as it
    // is.
    if (direction.sqrLength() < 1e-12f) {
        return;
    }
    setRotation(Quat::lookRotation(direction, worldUp));
}

} // namespace engine
