/*
 * Sets up Bullet's simulation objects and decides which pairs reach the narrow phase. Each object
 * enters through add with a group and a mask; the broad phase asks PairRule about overlapping
 * pairs, and the dispatcher picks the algorithm for those let through. Bullet does not drop a
 * cached pair when the rule's answer changes, so after such a change refilter must take the object
 * out and back in.
 */
#include "platform/physics/bullet/BulletWorld.h"

#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/CapsuleBoxContact.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/IgnoredPairs.h"
#include "platform/physics/bullet/SteppedWorld.h"

namespace engine {

namespace {
class PairRule final : public btOverlapFilterCallback {
public:
    explicit PairRule(const IgnoredPairs& ignored) : ignored_(ignored) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept each other. Two static colliders fail here: group 64 against mask
        // 128 | 256 gives 0.
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        // Two solids of which neither is simulated nor follows a simulated body (still ones,
        // kinematic ones: the player's character, pickups) neither push each other nor report a
        // contact: no pair, so the narrow phase does not test them against the floor each step.
        const ColliderEntry* ea = entryOf(oa);
        const ColliderEntry* eb = entryOf(ob);
        // A trigger has no contact response, so the test below lets its pairs through even when
        // neither side is simulated.
        auto followsDynamic = [](const ColliderEntry* e) { return e != nullptr && e->body != nullptr && e->body->dynamic(); };
        if (oa != nullptr && ob != nullptr && oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject() &&
            oa->hasContactResponse() && ob->hasContactResponse() && !followsDynamic(ea) && !followsDynamic(eb)) {
            return false;
        }
        if (ea == nullptr || eb == nullptr) {
            return true;
        }
        // The null test matters: two colliders without a body would otherwise count as parts of
        // the same one.
        if (ea->body != nullptr && ea->body == eb->body) {
            return false;
        }
        return !ignored_.contains(ea->id, eb->id);
    }

private:
    const IgnoredPairs& ignored_;
};
} // namespace

// Members are built in the order the header declares them: the configuration must exist before the
// two wrappers, which keep references to its own create functions, and the world comes last, so it
// is destroyed before everything it points to.
BulletWorld::BulletWorld(const IgnoredPairs& ignored)
    : filter_(std::make_unique<PairRule>(ignored)),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      capsuleBox_(std::make_unique<CapsuleBoxContact::CreateFunc>(
          *configuration_->getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE))),
      boxCapsule_(std::make_unique<CapsuleBoxContact::CreateFunc>(
          *configuration_->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE))),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Only for the contacts of the step: the character's queries keep Bullet's closest points.
    dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, capsuleBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, boxCapsule_.get());
}

// Defined here because unique_ptr needs the complete SteppedWorld to delete it.
BulletWorld::~BulletWorld() = default;

void BulletWorld::add(btCollisionObject& object, bool moving) {
    const int group = moving ? movingGroup : staticGroup;
    // Every mask includes queryGroup, so sweeps and contact tests can find still and moving
    // colliders alike.
    const int mask = (moving ? anyCollider : movingGroup) | queryGroup;
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->addRigidBody(body, group, mask);
    } else {
        world_->addCollisionObject(&object, group, mask);
    }
}

btDiscreteDynamicsWorld& BulletWorld::dynamics() { return *world_; }

const btDiscreteDynamicsWorld& BulletWorld::dynamics() const { return *world_; }

void BulletWorld::moved(btCollisionObject& object) { world_->refresh(object); }

void BulletWorld::remove(btCollisionObject& object) {
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void BulletWorld::refilter(btCollisionObject& object) {
    // The object must already be in the world: its old group is read back from its broad-phase
    // proxy.
    const bool moving = (object.getBroadphaseHandle()->m_collisionFilterGroup & movingGroup) != 0;
    const int activation = object.getActivationState();
    remove(object);
    add(object, moving);
    // Adding a body can change its activation state. It is forced back, as setActivationState
    // would not leave DISABLE_DEACTIVATION.
    object.forceActivationState(activation);
}

} // namespace engine
