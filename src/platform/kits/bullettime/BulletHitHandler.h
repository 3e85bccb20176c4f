#pragma once

#include "platform/kits/bullettime/BulletHit.h"

namespace engine::bullettime {

// What the game adds to every strike: a component on the bullet's object that also derives from
// this is called for each strike, after the kit's own handling, in component order.
class BulletHitHandler {
public:
    virtual ~BulletHitHandler() = default;
    virtual void onBulletHit(const BulletHit& hit) = 0;

protected:
    BulletHitHandler() = default;
    BulletHitHandler(const BulletHitHandler&) = default;
    BulletHitHandler& operator=(const BulletHitHandler&) = default;
};

} // namespace engine::bullettime
