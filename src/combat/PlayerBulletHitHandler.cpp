/*
 * Handles the two events in the life of a player's bullet: being told its shooter, and striking
 * something. The first counts the round and hands the shooter to the Bullet component on the same
 * object. A strike then updates the enemy tally and goes on to damage, blood, bullet hole and
 * sound, where the effects depend on the tag of the struck object itself.
 */
#include "combat/PlayerBulletHitHandler.h"

#include "combat/ShotTally.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/kits/ai/EnemyHitRecord.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/bullettime/ImpactEffect.h"
#include "platform/kits/bullettime/SurfaceSound.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <any>

namespace vantrel {

namespace {
constexpr const char* enemyTag = "Enemy";
constexpr const char* sceneryTag = "enviroment";
} // namespace

void PlayerBulletHitHandler::onBulletHit(const engine::bullettime::BulletHit& hit) {
    // The flag guards the tally alone; a bullet that passes through three enemy parts adds 1 here
    // but sends damage three times.
    if (!struckEnemy_ && hit.object->compareTag(enemyTag)) {
        struckEnemy_ = true;
        ++ShotTally::EnemyStrikes;
    }
    sendDamage(*hit.object);
    bleed(*hit.object);
    leaveHole(hit);
    if (auto* surface = hit.object->getComponentInParent<engine::bullettime::SurfaceSound>()) {
        surface->strike(hit.point);
    }
}

void PlayerBulletHitHandler::setSource(engine::GameObject* source, engine::GameObject*) {
    // Told once, as its weapon lets it go.
    ++ShotTally::RoundsFired;
    // The round is counted above even if this object has no Bullet.
    if (auto* bullet = gameObject().getComponent<engine::bullettime::Bullet>()) {
        bullet->source = source;
    }
}

void PlayerBulletHitHandler::sendDamage(engine::GameObject& struck) {
    engine::ai::EnemyHitRecord record;
    // The upper bound is excluded, so the damage is a whole number from 30 to 49, rolled anew for
    // each strike.
    record.damage = static_cast<float>(random().range(minDamage, maxDamageExclusive));
    // The receiver gets the record inside a std::any and must unpack it as an EnemyHitRecord. The
    // second message starts from the bullet, not from the struck object.
    struck.sendMessageUpwards(DamageMethodName, std::any(record));
    gameObject().sendMessageUpwards(DoHitMethodName);
}

void PlayerBulletHitHandler::bleed(const engine::GameObject& struck) {
    const engine::GameObject* blood = BloodParticles.get();
    if (blood == nullptr || !struck.compareTag(enemyTag)) {
        return;
    }
    // Measured from the struck object's own position, not from the point of impact.
    const engine::Vec3 above = struck.transform().position() + engine::Vec3::up() * bloodHeight;
    engine::GameObject& copy = engine().instantiate(*blood, above, engine::Quat::identity());
    copy.setActive(true);
    engine().destroy(copy, bloodLifetime);
}

void PlayerBulletHitHandler::leaveHole(const engine::bullettime::BulletHit& hit) {
    const engine::GameObject* hole = bullet_hole.get();
    if (hole == nullptr || !hit.object->compareTag(sceneryTag)) {
        return;
    }
    engine::GameObject& copy = engine::bullettime::spawnImpactEffect(engine(), *hole, hit.point, hit.normal, holeLifetime);
    const float s = holeScaleFor(engine::SettingsStore::active().getInt(PrefKeys::chapterIndex));
    copy.transform().setLocalScale({s, s, s});
    // As a child of the struck scenery, the hole moves along with it.
    copy.setParent(hit.object);
}

float PlayerBulletHitHandler::holeScaleFor(int chapterIndex) {
    return ChapterTable::rulesOf(chapterIndex).bulletHoleScale;
}

} // namespace vantrel
