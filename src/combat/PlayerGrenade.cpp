/*
 * Runs a grenade from launch to blast. Enabling it sets the launch size, starts the fuse and gives
 * the throw; updates then keep it at the chapter's size until the fuse calls Explode(). That
 * gathers what the blast touches, spawns the effect, passes tagged enemies to blast() and finally
 * destroys the grenade.
 */
#include "combat/PlayerGrenade.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/ai/EnemyHitRecord.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <any>
#include <vector>

namespace vantrel {

float PlayerGrenade::displayScale(int chapterIndex) {
    return ChapterTable::rulesOf(chapterIndex).grenadeScale;
}

void PlayerGrenade::onCreate() { body_ = gameObject().getComponent<engine::Rigidbody>(); }

void PlayerGrenade::onEnable() {
    // Without a body it cannot fly, so it is not armed either.
    if (!body_) {
        return;
    }
    // Holds until the first onUpdate(), which replaces it with the chapter's scale.
    transform().setLocalScale(engine::Vec3::one() * launchScale);
    fuse_.start(*this, LifeTime, [this] { Explode(); });
    throwIt();
}

void PlayerGrenade::throwIt() {
    // A force or spin of zero skips its call, so with the default spin of 0 the grenade gets no
    // torque.
    if (RigidbodyForce != 0) {
        body_->addImpulse(transform().forward() * RigidbodyForce);
    }
    if (RigidbodySpin != 0) {
        body_->addTorque(random().rotationUniform().eulerAngles() * RigidbodySpin);
    }
}

void PlayerGrenade::onUpdate() {
    const int chapter = engine::SettingsStore::active().getInt(PrefKeys::chapterIndex);
    transform().setLocalScale(engine::Vec3::one() * displayScale(chapter));
}

void PlayerGrenade::Explode() {
    const engine::Vec3 at = transform().position();
    std::vector<engine::RaycastHit> touched;
    // Without a physics world the list stays empty: nobody is hit, but the effect still appears
    // and the grenade still goes.
    if (const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine())) {
        // Straight up without limit: everything above the blast point is caught too.
        touched = world->sphereCastAll(at, blastRadius, engine::Vec3::up());
    }
    // Spawned after the sweep, so the effect's own shapes cannot be among those touched.
    if (ObjectSpawn) {
        engine().instantiate(*ObjectSpawn, at, engine::Quat::identity()).setActive(true);
    }
    for (const engine::RaycastHit& hit : touched) {
        engine::Log::warning("Hit With " + hit.object->tag());
        if (hit.object->compareTag("Enemy")) {
            blast(*hit.object, hit.body);
        }
    }
    // Comes last because blast() still needs this object's facing and sends messages from it.
    engine().destroy(gameObject());
}

void PlayerGrenade::blast(engine::GameObject& touched, engine::Rigidbody* body) {
    // An enemy without a body cannot be pushed; it is still hit, and so are the others.
    if (body != nullptr) {
        // The push follows the grenade's facing at the moment of the blast, not the line from the
        // blast to the enemy.
        body->addImpulse(transform().forward() * blastPush);
    }
    engine::ai::EnemyHitRecord hit;
    // A whole number from 500 to 999, rolled separately for each call.
    hit.damage = static_cast<float>(random().range(minDamage, maxDamageExclusive));
    touched.sendMessageUpwards(DamageMethodName, std::any(hit));
    gameObject().sendMessageUpwards(DoHitMethodName);
}

} // namespace vantrel
