#include "platform/physics/bullet/WorldQueries.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyEntry.h"
#include "platform/physics/bullet/BulletConvert.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ColliderEntry.h"
#include "platform/physics/bullet/QueryFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Unit direction and usable length, or a length of 0 when the input makes no ray.
float usableLength(Vec3 origin, Vec3& direction, float maxDistance) {
    if (!finite(origin) || !finite(direction) || !(maxDistance > 0.0f)) {
        return 0.0f;
    }
    direction = direction.normalized();
    return direction == Vec3::zero() ? 0.0f : std::min(maxDistance, PhysicsWorld::maxQueryDistance);
}

RaycastHit hitOf(const btCollisionObject* object, float distance, Vec3 point, Vec3 normal) {
    const ColliderEntry& entry = *entryOf(object);
    RaycastHit hit;
    hit.distance = distance;
    hit.point = point;
    hit.normal = normal.normalized();
    hit.collider = entry.collider;
    hit.body = entry.body != nullptr ? entry.body->rigidbody : nullptr;
    hit.object = &entry.collider->gameObject();
    return hit;
}

void aimAtColliders(int& group, int& mask) {
    group = BulletWorld::queryGroup;
    mask = BulletWorld::anyCollider;
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, bool firstOnly) : filter_(filter), firstOnly_(firstOnly) {
        aimAtColliders(m_collisionFilterGroup, m_collisionFilterMask);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return RayResultCallback::needsCollision(proxy) &&
               filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        if (firstOnly_) {
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        hits.push_back({r.m_collisionObject, r.m_hitFraction, fromBullet(normal)});
        return m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object;
        float fraction;
        Vec3 normal;
    };
    std::vector<Hit> hits;

private:
    const QueryFilter& filter_;
    bool firstOnly_;
};

// Every object the sweep meets, each at its first touch.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(const QueryFilter& filter) : filter_(filter) {
        aimAtColliders(m_collisionFilterGroup, m_collisionFilterMask);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ConvexResultCallback::needsCollision(proxy) &&
               filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto same = [&](const Hit& h) { return h.object == r.m_hitCollisionObject; };
        auto it = std::find_if(hits.begin(), hits.end(), same);
        const Hit hit{r.m_hitCollisionObject, r.m_hitFraction, fromBullet(r.m_hitPointLocal), fromBullet(normal)};
        if (it == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < it->fraction) {
            *it = hit;
        }
        return m_closestHitFraction;
    }

    struct Hit {
        const btCollisionObject* object;
        float fraction;
        Vec3 point;
        Vec3 normal;
    };
    std::vector<Hit> hits;

private:
    const QueryFilter& filter_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe) : filter_(filter), probe_(probe) {
        aimAtColliders(m_collisionFilterGroup, m_collisionFilterMask);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) &&
               filter_.accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const btCollisionObject* other =
            a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
        if (cp.getDistance() <= 0.0f && std::find(found.begin(), found.end(), other) == found.end()) {
            found.push_back(other);
        }
        return 0;
    }

    std::vector<const btCollisionObject*> found;

private:
    const QueryFilter& filter_;
    const btCollisionObject& probe_;
};

std::vector<const btCollisionObject*> overlapping(BulletWorld& bullet, Vec3 center, float radius,
                                                  QueryTriggers triggers) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
    const QueryFilter filter(triggers);
    OverlapCollector collector(filter, probe);
    bullet.dynamics().contactTest(&probe, collector);
    return collector.found;
}

bool validSphere(Vec3 center, float radius) { return finite(center) && radius > 0.0f && std::isfinite(radius); }
} // namespace

std::vector<RaycastHit> WorldQueries::ray(Vec3 origin, Vec3 direction, float maxDistance, QueryTriggers triggers,
                                          bool firstOnly) const {
    const float length = usableLength(origin, direction, maxDistance);
    if (length <= 0.0f) {
        return {};
    }
    const QueryFilter filter(triggers);
    RayCollector collector(filter, firstOnly);
    bullet_.dynamics().rayTest(toBullet(origin), toBullet(origin + direction * length), collector);
    std::vector<RaycastHit> hits;
    for (const auto& h : collector.hits) {
        const float distance = h.fraction * length;
        hits.push_back(hitOf(h.object, distance, origin + direction * distance, h.normal));
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> WorldQueries::sphereSweep(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                  QueryTriggers triggers) const {
    if (!validSphere(origin, radius)) {
        return {};
    }
    const std::vector<const btCollisionObject*> atStart = overlapping(bullet_, origin, radius, triggers);
    std::vector<RaycastHit> hits;
    const float length = usableLength(origin, direction, maxDistance);
    for (const btCollisionObject* o : atStart) {
        hits.push_back(hitOf(o, 0.0f, origin, -direction));
    }
    if (length > 0.0f) {
        btSphereShape sphere(radius);
        const QueryFilter filter(triggers);
        SweepCollector collector(filter);
        const btTransform from(btQuaternion::getIdentity(), toBullet(origin));
        const btTransform to(btQuaternion::getIdentity(), toBullet(origin + direction * length));
        bullet_.dynamics().convexSweepTest(&sphere, from, to, collector);
        for (const auto& h : collector.hits) {
            if (std::find(atStart.begin(), atStart.end(), h.object) == atStart.end()) {
                hits.push_back(hitOf(h.object, h.fraction * length, h.point, h.normal));
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> WorldQueries::overlapSphere(Vec3 center, float radius, QueryTriggers triggers) const {
    if (!validSphere(center, radius)) {
        return {};
    }
    std::vector<Collider*> out;
    for (const btCollisionObject* o : overlapping(bullet_, center, radius, triggers)) {
        out.push_back(entryOf(o)->collider);
    }
    return out;
}

} // namespace engine
