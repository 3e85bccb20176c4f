#pragma once

#include "platform/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class GameObject;
class IgnoredPairs;
struct ColliderEntry;

// Which colliders a query may report: triggers only when asked; never the asking collider
// itself nor those it ignores, nor any of an ignored object and its children.
class QueryFilter {
public:
    explicit QueryFilter(QueryTriggers triggers, const ColliderEntry* self = nullptr,
                         const IgnoredPairs* ignored = nullptr, const GameObject* ignoredObject = nullptr)
        : triggers_(triggers), self_(self), ignored_(ignored), ignoredObject_(ignoredObject) {}

    bool accepts(const btCollisionObject* object) const;

private:
    QueryTriggers triggers_;
    const ColliderEntry* self_;
    const IgnoredPairs* ignored_;
    const GameObject* ignoredObject_;
};

} // namespace engine
