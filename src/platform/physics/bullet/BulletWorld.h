#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class IgnoredPairs;
class SteppedWorld;

// The Bullet objects of one world, and the rule for which pairs of objects may meet: static
// colliders meet only moving ones (bodies, their followers, character controllers); parts of one
// body never meet; ignored pairs never meet.
class BulletWorld {
public:
    static constexpr int staticGroup = 1 << 6;
    static constexpr int movingGroup = 1 << 7;
    static constexpr int queryGroup = 1 << 8;
    static constexpr int anyCollider = staticGroup | movingGroup;

    explicit BulletWorld(const IgnoredPairs& ignored);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics();
    const btDiscreteDynamicsWorld& dynamics() const;

    void add(btCollisionObject& object, bool moving);
    void remove(btCollisionObject& object);
    // Takes an object out and back in, so the pair rule is asked again for everything it overlaps.
    void refilter(btCollisionObject& object);
    void moved(btCollisionObject& object);

private:
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> capsuleBox_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxCapsule_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<SteppedWorld> world_;
};

} // namespace engine
