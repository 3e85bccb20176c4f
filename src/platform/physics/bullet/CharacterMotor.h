#pragma once

#include "platform/core/Vec3.h"
#include "platform/physics/bullet/QueryFilter.h"

#include <LinearMath/btVector3.h>

class btCapsuleShape;

#include <optional>

namespace engine {

class BulletWorld;
class IgnoredPairs;
struct ColliderEntry;

// Sweep-and-slide for one character controller's capsule: out of anything it was pushed into,
// then along the motion, stopping a skin's width short of solid colliders and sliding along
// them for the rest.
class CharacterMotor {
public:
    struct Result {
        Vec3 displacement;
        unsigned flags = 0;
        bool grounded = false;
    };

    CharacterMotor(BulletWorld& bullet, const IgnoredPairs& ignored, ColliderEntry& self, float skinWidth,
                   float slopeLimitDegrees);

    // Moves the capsule in Bullet; the caller moves the transform by the displacement.
    Result move(Vec3 motion);

private:
    struct Hit {
        float fraction;
        btVector3 normal;
    };
    // First solid surface facing the motion along `delta` from `from`.
    std::optional<Hit> sweep(const btVector3& from, const btVector3& delta) const;
    btVector3 pushedOut(btVector3 centre);
    void placeAt(const btVector3& centre);
    const btCapsuleShape& capsule() const;
    unsigned touchOf(const btVector3& normal) const;

    BulletWorld& bullet_;
    ColliderEntry& self_;
    QueryFilter filter_;
    float skin_;
    float floorCos_;
};

} // namespace engine
