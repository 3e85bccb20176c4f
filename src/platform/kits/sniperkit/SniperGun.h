#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

#include <vector>

namespace engine::sniperkit {

// One rifle of the sniper package, on its own object; the gun handler wields one at a time.
// Rounds are copies of a projectile template released at the muzzle. The scope has
// magnification steps and click adjustments (windage x, elevation y) that turn the shot.
class SniperGun : public Behaviour {
public:
    int magazineSize = 5;
    int loadedRounds = 5;
    int spareRounds = 20;
    // Scaled seconds between two rounds (the bolt) and for a reload.
    float shotInterval = 1.2f;
    float reloadTime = 2.5f;
    // Field of view of each magnification step, widest first.
    std::vector<float> zoomFieldOfViews{20, 12, 8, 4};
    // Degrees one click turns the shot, and how many clicks either way the turret allows.
    float clickDegrees = 0.05f;
    int maxClicks = 20;
    // Copied for every round; a switched-off template gives copies that are switched on.
    Ref<GameObject> projectile;
    // Where rounds leave; none: this object.
    Ref<GameObject> muzzle;

    Vec2 clicks() const { return clicks_; }
    void adjust(Vec2 step);
    // The turn the clicks give a shot, in the aim's own axes.
    Quat correction() const;
    int stepCount() const { return static_cast<int>(zoomFieldOfViews.size()); }
    // Moves spare rounds into the magazine; returns how many.
    int refill();
    // One round along `aim` (before the correction); false when none is loaded.
    bool fire(Quat aim);
    GameObject* lastProjectile() const { return lastProjectile_.get(); }

private:
    Vec2 clicks_;
    Ref<GameObject> lastProjectile_;
};

} // namespace engine::sniperkit
