#include "platform/physics/bullet/CapsuleBoxContact.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Squared distance from `p` to the box [-half, half], and the box's nearest point.
btScalar boxDistance2(const btVector3& p, const btVector3& half, btVector3& nearest) {
    nearest = p;
    nearest.setMax(-half);
    nearest.setMin(half);
    return (p - nearest).length2();
}

// Where on the stretch [lo, hi] of the segment a + t d the squared distance to the box is least:
// the faces it is outside of are the same all along the stretch, so that is a parabola's vertex.
btScalar nearestOnStretch(const btVector3& a, const btVector3& d, const btVector3& half, btScalar lo, btScalar hi) {
    const btVector3 mid = a + d * ((lo + hi) * 0.5f);
    btScalar slope2 = 0;
    btScalar slope = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar face = std::clamp(mid[axis], -half[axis], half[axis]);
        if (face != mid[axis]) {
            slope2 += d[axis] * d[axis];
            slope += d[axis] * (a[axis] - face);
        }
    }
    return slope2 > 0 ? std::clamp(-slope / slope2, lo, hi) : lo;
}

// The point of the segment a + t d (t in [0, 1]) nearest the box [-half, half], as its t, taken
// stretch by stretch between the places where the segment crosses a face's plane.
btScalar nearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& half) {
    std::array<btScalar, 8> cuts{};
    int count = 0;
    cuts[count++] = 0;
    for (int axis = 0; axis < 3; ++axis) {
        for (btScalar side : {-1.0f, 1.0f}) {
            const btScalar t = d[axis] == 0 ? 0 : (side * half[axis] - a[axis]) / d[axis];
            if (t > 0 && t < 1) {
                cuts[count++] = t;
            }
        }
    }
    cuts[count++] = 1;
    // At most eight: sorted in place.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) {
            std::swap(cuts[j], cuts[j - 1]);
        }
    }
    btScalar best = 0;
    btVector3 unused;
    btScalar bestDistance2 = boxDistance2(a, half, unused);
    for (int i = 0; i + 1 < count; ++i) {
        for (btScalar t : {nearestOnStretch(a, d, half, cuts[i], cuts[i + 1]), cuts[i + 1]}) {
            const btScalar d2 = boxDistance2(a + d * t, half, unused);
            if (d2 < bestDistance2) {
                bestDistance2 = d2;
                best = t;
            }
        }
    }
    return best;
}

// Below this the direction between the cores is too poorly defined to trust.
constexpr btScalar coreContact = 1e-4f;

struct Push {
    btScalar depth;    // how far the segment must move along `normal` to clear the box
    btVector3 normal;  // box frame, unit
};

// The segment a..b inside the box [-half, half]: the shortest way out. The cores' difference is a
// box stretched along the segment, whose faces face the box's axes and the crossings of the
// segment with them, so the shortest way out is along one of those six.
Push shortestWayOut(const btVector3& a, const btVector3& b, const btVector3& half) {
    std::array<btVector3, 6> axes;
    int count = 0;
    const btVector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 e(0, 0, 0);
        e[axis] = 1;
        axes[count++] = e;
        const btVector3 c = d.cross(e);
        if (c.length2() > 1e-12f) {
            axes[count++] = c.normalized();
        }
    }
    Push best{BT_LARGE_FLOAT, btVector3(0, 1, 0)};
    for (int i = 0; i < count; ++i) {
        const btVector3& u = axes[i];
        const btScalar reach = half.dot(u.absolute());
        const btScalar lo = std::min(a.dot(u), b.dot(u));
        const btScalar hi = std::max(a.dot(u), b.dot(u));
        if (reach - lo < best.depth) {
            best = {reach - lo, u};
        }
        if (hi + reach < best.depth) {
            best = {hi + reach, -u};
        }
    }
    return best;
}

// The point of the segment deepest along -normal: an end, or the middle when it lies flat.
btVector3 deepestPoint(const btVector3& a, const btVector3& b, const btVector3& normal) {
    const btScalar da = a.dot(normal);
    const btScalar db = b.dot(normal);
    if (btFabs(da - db) < 1e-6f) {
        return (a + b) * 0.5f;
    }
    return da < db ? a : b;
}
} // namespace

CapsuleBoxContact::Closest CapsuleBoxContact::closest(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                                      const btBoxShape& box, const btTransform& boxPose) {
    btVector3 tip(0, 0, 0);
    tip[capsule.getUpAxis()] = capsule.getHalfHeight();
    const btVector3 a = boxPose.invXform(capsulePose(-tip));
    const btVector3 d = boxPose.invXform(capsulePose(tip)) - a;
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    const btScalar rounding = box.getMargin() + capsule.getRadius();
    const btVector3 p = a + d * nearestOnSegment(a, d, half);
    btVector3 q;
    const btScalar core = std::sqrt(boxDistance2(p, half, q));
    if (core > coreContact) {
        const btVector3 normal = boxPose.getBasis() * ((p - q) / core);
        const btVector3 onCapsule = boxPose(p) - normal * capsule.getRadius();
        const btScalar distance = core - rounding;
        return Closest{distance, normal, onCapsule - normal * distance, onCapsule};
    }
    const Push out = shortestWayOut(a, a + d, half);
    const btVector3 normal = boxPose.getBasis() * out.normal;
    const btVector3 onCapsule = boxPose(deepestPoint(a, a + d, out.normal)) - normal * capsule.getRadius();
    const btScalar distance = -out.depth - rounding;
    return Closest{distance, normal, onCapsule - normal * distance, onCapsule};
}

btCollisionAlgorithm* CapsuleBoxContact::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* a,
                                                                             const btCollisionObjectWrapper* b) {
    if (!a->getCollisionObject()->isStaticOrKinematicObject() || !b->getCollisionObject()->isStaticOrKinematicObject()) {
        return bullets_.CreateCollisionAlgorithm(info, a, b);
    }
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(static_cast<int>(sizeof(CapsuleBoxContact)));
    return new (memory) CapsuleBoxContact(info);
}

CapsuleBoxContact::CapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}

CapsuleBoxContact::~CapsuleBoxContact() {
    if (manifold_ != nullptr) {
        m_dispatcher->releaseManifold(manifold_);
    }
}

void CapsuleBoxContact::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                         const btDispatcherInfo&, btManifoldResult* result) {
    // Made on first use, as Bullet's own algorithm does, so manifolds keep Bullet's order.
    if (manifold_ == nullptr) {
        manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
    }
    result->setPersistentManifold(manifold_);
    const bool capsuleFirst = a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* capsule = capsuleFirst ? a : b;
    const btCollisionObjectWrapper* box = capsuleFirst ? b : a;
    const Closest c =
        closest(*static_cast<const btCapsuleShape*>(capsule->getCollisionShape()), capsule->getWorldTransform(),
                *static_cast<const btBoxShape*>(box->getCollisionShape()), box->getWorldTransform());
    if (c.distance < manifold_->getContactBreakingThreshold()) {
        // Bullet's convention: the normal points from the second object to the first, the point
        // lies on the second.
        if (capsuleFirst) {
            result->addContactPoint(c.normal, c.onBox, c.distance);
        } else {
            result->addContactPoint(-c.normal, c.onCapsule, c.distance);
        }
    }
    result->refreshContactPoints();
}

} // namespace engine
