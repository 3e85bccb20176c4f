#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one scene object, local to its parent. World values are worked
// out from the parent chain on demand and kept until this or a parent moves: a change forgets the
// kept values of the object and everything under it (stopping where none are kept, as nothing
// under an object keeps values the object does not), so a read is a walk up to the nearest kept
// parent and usually no walk at all.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        moved();
    }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        moved();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        moved();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

    // Position, rotation and scale in the world, from one walk up to the nearest kept parent;
    // position(), rotation() and lossyScale() answer from it.
    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    World world() const;

    Vec3 position() const;
    Quat rotation() const;
    // World scale, ignoring any skew that rotated non-uniform parents would add.
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    void setPositionAndRotation(Vec3 world, Quat rotation);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::up());
    void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) { lookAt(target.position(), worldUp); }
    // Moves by `delta` given in world axes.
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Turns by Euler degrees about the object's own axes.
    void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quat::euler(eulerDegrees)); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    GameObject& gameObject() const { return *owner_; }
    // The object was given another parent (or none): what was kept under it is stale.
    void parentChanged() { moved(); }

private:
    friend class GameObject;
    const Transform* parentTransform() const;
    void moved();

    GameObject* owner_;
    Vec3 localPosition_ = Vec3::zero();
    Quat localRotation_ = Quat::identity();
    Vec3 localScale_ = Vec3::one();
    mutable World world_{};
    mutable bool worldKept_ = false;
};

} // namespace engine
