#include "platform/physics/bullet/SteppedWorld.h"

#include "platform/physics/bullet/ColliderEntry.h"

namespace engine {

namespace {
// Objects whose box depends on their pose alone: Bullet widens a dynamic body's by its motion.
bool keepsItsBox(const btCollisionObject& object) {
    return object.isStaticOrKinematicObject() && object.getActivationState() != DISABLE_SIMULATION;
}
} // namespace

void SteppedWorld::refresh(btCollisionObject& object) {
    updateSingleAabb(&object);
    note(object);
}

void SteppedWorld::note(btCollisionObject& object) {
    ColliderEntry* entry = entryOf(&object);
    if (entry == nullptr) {
        return;
    }
    // Bullet leaves the broad phase's box as it was for an object it switched off for being huge.
    entry->boundsKnown = keepsItsBox(object);
    entry->boundsPose = object.getWorldTransform();
}

void SteppedWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject& object = *m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object.isActive()) {
            continue;
        }
        const ColliderEntry* entry = entryOf(&object);
        if (entry != nullptr && entry->boundsKnown && keepsItsBox(object) &&
            object.getWorldTransform() == entry->boundsPose) {
            btBroadphaseProxy* proxy = object.getBroadphaseHandle();
            const btVector3 lo = proxy->m_aabbMin;
            const btVector3 hi = proxy->m_aabbMax;
            getBroadphase()->setAabb(proxy, lo, hi, m_dispatcher1);
            continue;
        }
        refresh(object);
    }
}

} // namespace engine
