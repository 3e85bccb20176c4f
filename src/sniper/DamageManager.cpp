/*
 * Takes damage, plays the reactions and scores the kill. The four-argument ApplyDamage() drives
 * it: it lowers hp, then either plays a hit clip or calls Dead() with a random variant, which
 * swaps in a body or plays a death clip and ends in AfterDead() for the points. isHitBodyTrue()
 * and isHitHeadTrue() choose the death clip, so they have to be called before the fatal damage.
 * The three-argument overload only records the distance and lowers hp.
 */
#include "sniper/DamageManager.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/kits/sniperkit/ScoreKeeper.h"

namespace vantrel {

engine::ClipPlayer* DamageManager::animationOf(const engine::GameObject& character) {
    if (auto* own = character.getComponent<engine::ClipPlayer>()) {
        return own;
    }
    return character.getComponentInChildren<engine::ClipPlayer>(true);
}

void DamageManager::onEnable() {
    isDead = false;
    deadCalled = false;
}

void DamageManager::ApplyDamage(int damage, engine::Vec3, float distance) {
    if (hp > 0) {
        distancedamage = distance;
        hp -= damage;
    }
}

void DamageManager::ApplyDamage(int damage, engine::Vec3, float distance, int) {
    distancedamage = distance;
    hp -= damage;
    // deadCalled keeps this path from calling Dead() twice: later hits end up here, where isDead
    // holds back the hit clip.
    if (hp > 0 || deadCalled) {
        isHit = true;
        engine::Log::debug("Hit Animation Played");
        if (!isDead && hitAnimation.size() >= 4) {
            fade(hitAnimation[static_cast<std::size_t>(random().range(0, 4))]);
        }
        return;
    }
    Dead(random().range(0, static_cast<int>(deadbody.size())));
    deadCalled = true;
}

void DamageManager::Dead(int suffix) {
    isDead = true;
    // A body copy needs at least two variants, an index in range and a filled entry; otherwise the
    // death is played in place.
    const bool bodyVariant = suffix >= 0 && deadbody.size() >= 2 && static_cast<std::size_t>(suffix) < deadbody.size();
    if (bodyVariant && deadbody[static_cast<std::size_t>(suffix)]) {
        engine::GameObject& body = engine().instantiate(*deadbody[static_cast<std::size_t>(suffix)],
                                                        transform().position(), transform().rotation());
        // The pose is copied before the body is activated, so it first appears in the stance the
        // character died in.
        CopyTransformsRecurse(transform(), body);
        body.setActive(true);
        engine().destroy(body, bodyLifetime);
        engine().destroy(gameObject(), enemyAfterBody);
        // Hidden at once so that it does not overlap the body, while the object itself lasts
        // another second and the body five.
        gameObject().setActive(false);
    } else {
        // Without a matching flag or clip nothing is played, but the object is still removed after
        // five seconds.
        if (isBody && !deadAnimation.empty()) {
            fade(deadAnimation[0]);
            engine::Log::debug("Body Animation Played: " + deadAnimation[0]);
        } else if (isHead && deadAnimation.size() >= 2) {
            fade(deadAnimation[1]);
            engine::Log::debug("Head Animation Played: " + deadAnimation[1]);
        }
        engine().destroy(gameObject(), enemyAfterAnimation);
    }
    AfterDead(suffix);
}

void DamageManager::AfterDead(int suffix) {
    // With a Score of 10, variant 2 pays 50 and the others 10. Only the suffix counts, so the
    // bonus also applies when no body was created.
    const int points = suffix == bonusVariant ? Score * 5 : Score;
    if (auto* keeper = engine::sniperkit::ScoreKeeper::find(gameObject().scene())) {
        keeper->addPoints(points, distancedamage);
    }
}

void DamageManager::isHitBodyTrue() {
    isBody = true;
    isHead = false;
}

void DamageManager::isHitHeadTrue() {
    isHead = true;
    isBody = false;
}

void DamageManager::CopyTransformsRecurse(const engine::Transform& src, engine::GameObject& dst) {
    // World placement is set from the parent down, because moving a parent afterwards would carry
    // its placed children along. A child without a namesake is skipped together with everything
    // below it.
    dst.transform().setPositionAndRotation(src.position(), src.rotation());
    for (const auto& child : dst.children()) {
        if (engine::GameObject* namesake = src.gameObject().findChild(child->name())) {
            CopyTransformsRecurse(namesake->transform(), *child);
        }
    }
}

void DamageManager::fade(const std::string& clip) {
    if (engine::ClipPlayer* anim = animationOf(gameObject())) {
        anim->crossFadeFromStart(clip, fadeSeconds);
    }
}

} // namespace vantrel
