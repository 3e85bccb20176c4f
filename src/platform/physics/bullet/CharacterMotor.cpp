/*
 * Moves an upright capsule without simulating it: out of overlaps first, then along the motion in
 * sweeps, each hit turning the rest of the motion along the surface. FacingSweep and
 * DeepestContact gather what Bullet's queries find, and both skip filtered colliders and shapes
 * out of reach. The position is worked out in a local centre; the collision object gets the result
 * in placeAt, and is moved before that only for the overlap tests, which read its transform.
 */
#include "platform/physics/bullet/CharacterMotor.h"

#include "platform/core/MathUtil.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/bullet/BulletConvert.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/CapsuleClearance.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/PoseSync.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enough for a corner of two walls and a floor.
constexpr int maxSlides = 4;
constexpr int maxPushes = 4;

// No rotation: the clearance bound holds only for a capsule standing along y.
btTransform at(const btVector3& centre) { return btTransform(btQuaternion::getIdentity(), centre); }

// Whether Bullet's test of the capsule swept along `delta` against the proxy's object could find
// anything; the ones clearly out of reach are left out before GJK runs on them.
bool withinReach(const btCapsuleShape& capsule, const btVector3& from, const btVector3& delta,
                 const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A shape of a kind the bound cannot handle gives -infinity, so it passes and Bullet tests it.
    return CapsuleClearance::lowerBound(capsule, from, delta, *object) <= CapsuleClearance::outOfReach;
}

class FacingSweep final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // `from` and `to` must differ, since the direction between them is normalized.
    FacingSweep(const btCapsuleShape& capsule, const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestConvexResultCallback(from, to), capsule_(capsule), filter_(filter),
          direction_((to - from).normalized()) {
        m_collisionFilterGroup = BulletWorld::queryGroup;
        m_collisionFilterMask = BulletWorld::anyCollider;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
               withinReach(capsule_, m_convexFromWorld, m_convexToWorld - m_convexFromWorld, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces it is already leaving do not stop it, or it would stick to every wall it grazed.
        if (normal.dot(direction_) > -1e-3f) {
            // Returning the fraction unchanged keeps the search open for surfaces farther along.
            // Moving along (1, 0, 0), a floor with normal (0, 1, 0) gives 0 and is passed over; a
            // wall with normal (-1, 0, 0) gives -1 and counts.
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

private:
    const btCapsuleShape& capsule_;
    const QueryFilter& filter_;
    btVector3 direction_;
};

class DeepestContact final : public btCollisionWorld::ContactResultCallback {
public:
    DeepestContact(const btCapsuleShape& capsule, const QueryFilter& filter, const btCollisionObject& self)
        : capsule_(capsule), filter_(filter), self_(self) {
        m_collisionFilterGroup = BulletWorld::queryGroup;
        m_collisionFilterMask = BulletWorld::anyCollider;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Only overlaps count here, so a shape clearly apart from the capsule needs no test.
        return ContactResultCallback::needsCollision(proxy) &&
               filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject)) &&
               withinReach(capsule_, self_.getWorldTransform().getOrigin(), btVector3(0, 0, 0), proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Overlaps have negative distances and depth starts at 0, so points merely touching or
        // apart are skipped and the deepest wins: -0.02 replaces -0.01.
        if (cp.getDistance() < depth) {
            depth = cp.getDistance();
            // The normal points from b to a; turn it to point away from the other shape.
            normal = a->getCollisionObject() == &self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }

    btScalar depth = 0;
    btVector3 normal{0, 0, 0};

private:
    const btCapsuleShape& capsule_;
    const QueryFilter& filter_;
    const btCollisionObject& self_;
};
} // namespace

CharacterMotor::CharacterMotor(BulletWorld& bullet, const IgnoredPairs& ignored, ColliderEntry& self, float skinWidth,
                               float slopeLimitDegrees)
    : bullet_(bullet), self_(self), filter_(QueryTriggers::Ignore, &self, &ignored), skin_(skinWidth),
      floorCos_(std::cos(slopeLimitDegrees * math::degToRad)) {}

CharacterMotor::Result CharacterMotor::move(Vec3 motion) {
    Result result;
    const btVector3 start = PoseSync::poseOf(self_).getOrigin();
    btVector3 centre = pushedOut(start);
    btVector3 remaining = toBullet(motion);
    // Stops after maxSlides hits or once less than about 1e-6 is left; motion still left after the
    // last slide is dropped.
    for (int i = 0; i < maxSlides && remaining.length2() > 1e-12f; ++i) {
        const btScalar length = remaining.length();
        const btVector3 direction = remaining / length;
        // Sweeps a skin's width too far, so a surface just past the end of the motion is also kept
        // at that distance.
        const std::optional<Hit> hit = sweep(centre, direction * (length + skin_));
        if (!hit) {
            centre += remaining;
            break;
        }
        // As far as asked or up to the surface, then back out along its normal to keep the skin.
        const btScalar reach = hit->fraction * (length + skin_);
        // With length 1 and skin 0.1, a wall met head-on after 0.5 gives travelled 0.5 and gap 0,
        // so the capsule backs off 0.1 and ends at 0.4. Met after 1.05, it gives travelled 1 and
        // gap 0.05, so it backs off only 0.05 and ends at 0.95.
        const btScalar travelled = std::min(reach, length);
        const btScalar gap = (reach - travelled) * -hit->normal.dot(direction);
        centre += direction * travelled + hit->normal * std::max(skin_ - gap, 0.0f);
        result.flags |= touchOf(hit->normal);
        // Removes the part of the rest that runs into the surface: (0.5, 0, 0.5) against normal
        // (-1, 0, 0) leaves (0, 0, 0.5).
        btVector3 left = direction * (length - travelled);
        left -= hit->normal * left.dot(hit->normal);
        // Steeper than the slope limit is a wall: no climbing it by sliding.
        if (hit->normal.y() < floorCos_ && left.y() > 0.0f && motion.y <= 0.0f) {
            // The horizontal part stays. Motion that asks to go up, such as a jump, is not
            // flattened.
            left.setY(0.0f);
        }
        remaining = left;
    }
    result.grounded = (result.flags & CharacterController::Below) != 0;
    // Level motion does not face the floor, so the sweeps above may miss it. The capsule rests a
    // skin above the floor, and the probe reaches two skins down. It sets grounded but not the
    // Below flag, and is skipped while going up.
    if (!result.grounded && motion.y <= 0.0f) {
        const std::optional<Hit> floor = sweep(centre, btVector3(0, -2.0f * skin_, 0));
        result.grounded = floor && floor->normal.y() >= floorCos_;
    }
    placeAt(centre);
    // Measured from before the push out, so the caller's transform gets that correction too.
    result.displacement = fromBullet(centre - start);
    return result;
}

std::optional<CharacterMotor::Hit> CharacterMotor::sweep(const btVector3& from, const btVector3& delta) const {
    FacingSweep callback(capsule(), from, from + delta, filter_);
    bullet_.dynamics().convexSweepTest(self_.shape.get(), at(from), at(from + delta), callback);
    if (!callback.hasHit()) {
        return std::nullopt;
    }
    return Hit{callback.m_closestHitFraction, callback.m_hitNormalWorld.normalized()};
}

// Clears the deepest overlap, then tests again, as leaving one shape may push the capsule into
// another. After maxPushes some overlap may remain.
btVector3 CharacterMotor::pushedOut(btVector3 centre) {
    for (int i = 0; i < maxPushes; ++i) {
        self_.object->setWorldTransform(at(centre));
        DeepestContact contact(capsule(), filter_, *self_.object);
        bullet_.dynamics().contactTest(self_.object, contact);
        if (contact.depth > -1e-4f) {
            break;
        }
        // An overlap of 0.03 moves the capsule 0.0301, just clear of the surface.
        centre += contact.normal * (-contact.depth + 1e-4f);
    }
    // Puts back the last pose handed to Bullet; the new centre only goes to the caller.
    self_.object->setWorldTransform(self_.pose);
    return centre;
}

const btCapsuleShape& CharacterMotor::capsule() const {
    // A character's shape is always an upright capsule (ShapeFactory::capsule).
    return static_cast<const btCapsuleShape&>(*self_.shape);
}

void CharacterMotor::placeAt(const btVector3& centre) {
    self_.pose = at(centre);
    self_.object->setWorldTransform(self_.pose);
    self_.object->setInterpolationWorldTransform(self_.pose);
    // Setting the transform does not by itself update the object's broad-phase box.
    bullet_.moved(*self_.object);
}

unsigned CharacterMotor::touchOf(const btVector3& normal) const {
    // With a 45 degree limit floorCos_ is about 0.707: a normal with y 0.8 is Below, -0.8 is
    // Above, and 0.5 is Sides, a slope too steep to stand on.
    if (normal.y() >= floorCos_) {
        return CharacterController::Below;
    }
    if (normal.y() <= -floorCos_) {
        return CharacterController::Above;
    }
    return CharacterController::Sides;
}

} // namespace engine
