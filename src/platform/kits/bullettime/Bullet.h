#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/kits/bullettime/BulletHit.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class PhysicsWorld;
struct RaycastHit;
} // namespace engine

namespace engine::bullettime {

class CameraPreset;

// A projectile on a template the weapon copies at the muzzle (set the fields, then switch the
// copy on). At creation it hands itself to the scene's action camera, if there is one. Each
// fixed step it flies along its velocity and casts a ray over the stretch it travelled, striking
// what it passed through in order, up to its penetration; then a look-ahead ray reports targets
// ahead to the camera's preset: the first time one is seen, and once when one is close.
//
// Every strike gets the kit's handling first: a push on a dynamic body along the flight, the
// impact effect, the target's onHit and the preset's target-hit phase when a HitTarget was
// struck. Then every BulletHitHandler component of the bullet's object, in component order.
//
// It is destroyed when its lifetime (scaled time) is over or when it stops.
class Bullet : public Behaviour {
public:
    // Metres per second along the object's forward direction when it is created.
    float speed = 200.0f;
    // Drops with the physics world's gravity.
    bool useGravity = false;
    float lifetime = 3.0f;
    // How many objects it passes through; the next one stops it.
    int penetration = 0;
    // Read by the game's receivers; the kit itself does no damage.
    float damage = 10.0f;
    // Impulse (newton seconds) on a dynamic body struck.
    float hitForce = 5.0f;
    // Length of the look-ahead ray; 0 turns detection off.
    float lookAheadDistance = 50.0f;
    // A target seen this close ahead is detected as a target.
    float targetDetectDistance = 5.0f;
    // Who fired it: its colliders are never struck.
    Ref<GameObject> source;
    // Copied at every point struck, switched on, destroyed after impactEffectLifetime.
    Ref<GameObject> impactEffect;
    float impactEffectLifetime = 1.0f;

    // Where it was created.
    Vec3 origin() const { return origin_; }
    Vec3 velocity() const { return velocity_; }
    Vec3 direction() const { return velocity_.normalized(); }
    float distanceTravelled() const { return travelled_; }
    int strikes() const { return strikes_; }
    bool firstDetected() const { return firstDetected_; }
    bool targetDetected() const { return targetDetected_; }
    bool stopped() const { return stopped_; }
    // The camera preset this bullet drives, if any.
    CameraPreset* preset() const;

    void onCreate() override;
    void onFixedUpdate() override;

private:
    // Strikes along the stretch; true when the bullet stopped there.
    bool strikeAlong(const PhysicsWorld& world, Vec3 from, Vec3 way);
    void strike(const RaycastHit& hit, float distance);
    void notifyHandlers(const BulletHit& hit);
    void lookAhead(const PhysicsWorld& world);
    bool ignores(const RaycastHit& hit) const;
    float backoff() const;
    void stop();

    static constexpr float rayBackoff = 0.1f;

    Vec3 origin_;
    Vec3 velocity_;
    float travelled_ = 0;
    float age_ = 0;
    int strikes_ = 0;
    bool firstDetected_ = false;
    bool targetDetected_ = false;
    bool stopped_ = false;
    std::vector<Ref<Collider>> struck_;
    Ref<CameraPreset> preset_;
};

} // namespace engine::bullettime
