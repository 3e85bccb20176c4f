#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// Contact points between a capsule and a box of which neither is simulated: a piece that follows
// a body (an enemy's hit shape) against still scenery. Such a pair never pushes anything; its
// points only say whether the two touch, for contact reports. Bullet runs GJK and, as they
// overlap, EPA on it every step; both shapes have a closed form for the same surfaces Bullet works
// with (the box's core with edges rounded by its margin, the capsule's segment grown by its
// radius): the nearest points while the segment is outside the core, the shortest way out of six
// candidate directions once it is inside.
class CapsuleBoxContact final : public btCollisionAlgorithm {
public:
    struct Closest {
        btScalar distance;    // negative when they overlap
        btVector3 normal;     // world, from the box toward the capsule
        btVector3 onBox;      // world, on the box's surface
        btVector3 onCapsule;  // world, on the capsule's surface
    };
    static Closest closest(const btCapsuleShape& capsule, const btTransform& capsulePose,
                                          const btBoxShape& box, const btTransform& boxPose);

    // Makes this algorithm for capsule/box pairs of unsimulated objects, Bullet's for the rest.
    class CreateFunc final : public btCollisionAlgorithmCreateFunc {
    public:
        explicit CreateFunc(btCollisionAlgorithmCreateFunc& bullets) : bullets_(bullets) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;

    private:
        btCollisionAlgorithmCreateFunc& bullets_;
    };

    explicit CapsuleBoxContact(const btCollisionAlgorithmConstructionInfo& info);
    ~CapsuleBoxContact() override;
    CapsuleBoxContact(const CapsuleBoxContact&) = delete;
    CapsuleBoxContact& operator=(const CapsuleBoxContact&) = delete;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ != nullptr) {
            manifolds.push_back(manifold_);
        }
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

} // namespace engine
