#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// How far an upright capsule, swept in a straight line, certainly stays from a box, sphere or
// capsule: a lower bound on the gap, worked out from bounding boxes in the other shape's frame.
// Bullet's sweep and contact tests run GJK (and EPA when the shapes overlap) against every shape
// whose broad-phase box they touch, and those boxes are padded: the floor under a walking
// character is met by every sweep and contact test. A shape the bound puts clearly out of reach
// is one Bullet would have found nothing against, so a query may leave it out unchanged.
class CapsuleClearance {
public:
    // `shape` is the capsule standing along y at `from`, moving by `delta` (zero for where it
    // stands). Negative when they may touch; -infinity for a shape of another kind.
    static btScalar lowerBound(const btCapsuleShape& shape, const btVector3& from, const btVector3& delta,
                               const btCollisionObject& other);

    // Farther than this and neither a sweep (which stops within a millimetre of touching) nor a
    // contact test (which reports only overlaps here) can find anything.
    static constexpr btScalar outOfReach = 0.005f;
};

} // namespace engine
