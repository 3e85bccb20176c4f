#include "platform/physics/bullet/CapsuleClearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// The other shape as a core (a box, a point or a segment, in its own frame) grown by a radius.
struct Core {
    btVector3 lo;
    btVector3 hi;
    btScalar radius;
};

bool coreOf(const btCollisionShape& shape, Core& core) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        // The full half extents: Bullet rounds the box's edges inside them, never past them.
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        core = {-half, half, 0};
        return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
        core = {btVector3(0, 0, 0), btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius()};
        return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 tip(0, 0, 0);
        tip[capsule.getUpAxis()] = capsule.getHalfHeight();
        core = {-tip, tip, capsule.getRadius()};
        return true;
    }
    default:
        return false;
    }
}
} // namespace

btScalar CapsuleClearance::lowerBound(const btCapsuleShape& shape, const btVector3& from, const btVector3& delta,
                                      const btCollisionObject& other) {
    Core core;
    if (!coreOf(*other.getCollisionShape(), core)) {
        return -std::numeric_limits<btScalar>::infinity();
    }
    // The swept segment is a parallelogram; its four corners bound it in any frame.
    const btTransform& pose = other.getWorldTransform();
    const btVector3 up(0, shape.getHalfHeight(), 0);
    const btVector3 corners[] = {from - up, from + up, from + delta - up, from + delta + up};
    btVector3 lo = pose.invXform(corners[0]);
    btVector3 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const btVector3 p = pose.invXform(corners[i]);
        lo.setMin(p);
        hi.setMax(p);
    }
    btScalar gap2 = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar gap = std::max({core.lo[axis] - hi[axis], lo[axis] - core.hi[axis], btScalar(0)});
        gap2 += gap * gap;
    }
    return std::sqrt(gap2) - shape.getRadius() - core.radius;
}

} // namespace engine
