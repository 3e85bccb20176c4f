/*
 * Moves a projectile by ray casts, one fixed step at a time: gravity, strikes along the coming
 * stretch, the move itself, then the look-ahead. Both rays share travelled_, which limits how far
 * behind the bullet they start, and struck_, which keeps a collider from being struck twice. Speed
 * is read once at creation, so it must be set before then. Each ending goes through stop, after
 * which further steps do nothing.
 */
#include "platform/kits/bullettime/Bullet.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/bullettime/BulletHitHandler.h"
#include "platform/kits/bullettime/CameraPreset.h"
#include "platform/kits/bullettime/HitTarget.h"
#include "platform/kits/bullettime/ImpactEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

namespace engine::bullettime {

namespace {
bool isWithin(const GameObject& object, const GameObject* top) {
    return top != nullptr && (&object == top || object.isChildOf(*top));
}
} // namespace

void Bullet::onCreate() {
    origin_ = transform().position();
    velocity_ = transform().forward() * speed;
    // Comes after the velocity is set, so the preset's shot phase can read the direction. preset_
    // is assigned only when that phase has returned.
    if (ActionCamera* camera = ActionCamera::find(engine())) {
        preset_ = camera->takeShot(*this);
    }
}

CameraPreset* Bullet::preset() const { return preset_.get(); }

void Bullet::onFixedUpdate() {
    if (stopped_) {
        return;
    }
    const float dt = time().fixedDeltaTime();
    const PhysicsWorld* world = PhysicsWorld::of(engine());
    if (useGravity && world != nullptr) {
        velocity_ += world->gravity() * dt;
    }
    // With no velocity there is no direction: strikeAlong would divide by a zero length. A bullet
    // with speed 0 and no gravity therefore ends on its first step.
    if (velocity_.sqrLength() < 1e-12f) {
        stop();
        return;
    }
    const Vec3 from = transform().position();
    const Vec3 way = velocity_ * dt;
    if (world != nullptr && strikeAlong(*world, from, way)) {
        // strikeAlong has already put the bullet at the point struck, so the normal move must not
        // follow.
        return;
    }
    transform().setPositionAndRotation(from + way, Quat::lookRotation(velocity_));
    travelled_ += way.length();
    if (world != nullptr) {
        lookAhead(*world);
    }
    age_ += dt;
    // The same slack as the engine's waits, so a 1 s life stepped at 0.02 s ends on step 50.
    if (age_ + 1e-5f >= lifetime) {
        stop();
    }
}

bool Bullet::strikeAlong(const PhysicsWorld& world, Vec3 from, Vec3 way) {
    const float length = way.length();
    const Vec3 dir = way / length;
    const float back = backoff();
    for (const RaycastHit& hit : world.raycastAll(from - dir * back, dir, length + back)) {
        if (ignores(hit)) {
            continue;
        }
        // Measured from the bullet, not from the ray's start: with a backoff of 0.1, a hit at 2.1
        // lies 2.0 ahead. It is negative for a shape found just behind the bullet.
        const float along = hit.distance - back;
        strike(hit, travelled_ + along);
        struck_.emplace_back(hit.collider);
        // Counted after strike returns, so receivers and handlers that read strikes() see the
        // number of earlier strikes.
        ++strikes_;
        // A receiver or handler may have disabled or destroyed the bullet during the strike; the
        // flight then ends here even with penetration left.
        const bool gone = !isActiveAndEnabled() || gameObject().destroyRequested();
        // With penetration 1 the first strike makes the count 1 and the bullet flies on; the
        // second makes it 2 and stops it.
        if (strikes_ > penetration || gone) {
            transform().setPosition(hit.point);
            travelled_ += along;
            stop();
            return true;
        }
    }
    return false;
}

float Bullet::backoff() const {
    // Rays that start a hair in front of a face miss it; start them a little behind the bullet
    // (never behind the muzzle). What they find there and was not struck yet is struck now.
    return std::min(rayBackoff, travelled_);
}

void Bullet::strike(const RaycastHit& hit, float distance) {
    BulletHit h;
    h.object = hit.object;
    h.collider = hit.collider;
    h.body = hit.body;
    h.target = HitTarget::of(*hit.object);
    h.point = hit.point;
    h.normal = hit.normal;
    h.distance = distance;
    h.bullet = this;

    if (h.body != nullptr && !h.body->isKinematic()) {
        h.body->addImpulse(direction() * hitForce);
    }
    if (const GameObject* effect = impactEffect.get()) {
        spawnImpactEffect(engine(), *effect, h.point, h.normal, impactEffectLifetime);
    }
    if (h.target != nullptr) {
        h.target->onHit(h);
        if (CameraPreset* p = preset_.get()) {
            p->targetHit(*this, *h.target, h.point);
        }
    }
    // Runs for scenery too, unlike onHit and the preset's phase, which need a target.
    notifyHandlers(h);
}

void Bullet::notifyHandlers(const BulletHit& hit) {
    // Collected first: a handler may add components while we call them.
    std::vector<BulletHitHandler*> handlers;
    for (const auto& c : gameObject().components()) {
        if (auto* h = dynamic_cast<BulletHitHandler*>(c.get())) {
            handlers.push_back(h);
        }
    }
    for (BulletHitHandler* h : handlers) {
        h->onBulletHit(hit);
    }
}

void Bullet::lookAhead(const PhysicsWorld& world) {
    // Once a target has been detected close ahead, the ray is not cast again for this bullet,
    // whatever other targets follow.
    if (lookAheadDistance <= 0 || targetDetected_) {
        return;
    }
    const Vec3 dir = direction();
    const float back = backoff();
    const Vec3 from = transform().position() - dir * back;
    for (const RaycastHit& hit : world.raycastAll(from, dir, lookAheadDistance + back)) {
        if (ignores(hit)) {
            continue;
        }
        const float ahead = std::max(hit.distance - back, 0.0f);
        HitTarget* target = HitTarget::of(*hit.object);
        if (target == nullptr) {
            return;  // scenery blocks the view
        }
        if (!firstDetected_) {
            firstDetected_ = true;
            if (CameraPreset* p = preset_.get()) {
                p->firstDetection(*this, *target, hit.point);
            }
        }
        // Not an else: a target first seen at 3 m with a detect distance of 5 gets both phases in
        // the same step, first detection before target detection.
        if (ahead <= targetDetectDistance) {
            targetDetected_ = true;
            if (CameraPreset* p = preset_.get()) {
                p->targetDetection(*this, *target, hit.point);
            }
        }
        return;
    }
}

bool Bullet::ignores(const RaycastHit& hit) const {
    // A strike may have switched later shapes of the same ray off (a target that died).
    if (hit.collider == nullptr || hit.collider->world() == nullptr) {
        return true;
    }
    if (isWithin(*hit.object, source.get()) || isWithin(*hit.object, &gameObject())) {
        return true;
    }
    return std::any_of(struck_.begin(), struck_.end(),
                       [&](const Ref<Collider>& c) { return c.get() == hit.collider; });
}

void Bullet::stop() {
    if (stopped_) {
        return;
    }
    // Destruction is only requested here and the object may live on until the frame ends, so this
    // flag is what keeps later fixed steps from moving it or striking again.
    stopped_ = true;
    engine().destroy(gameObject());
}

} // namespace engine::bullettime
