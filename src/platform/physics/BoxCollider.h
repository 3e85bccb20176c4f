#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths) around `center`, turned with its object.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one(), Vec3 center = Vec3::zero());

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    ColliderShape shape() const override;

private:
    Vec3 size_;
};

} // namespace engine
