/*
 * Polls an enemy's health every frame and runs the death sequence once, on the first frame that
 * reads zero or less. Hits come in separately: EnemyHealth::Deal calls HealthTextShow before it
 * subtracts the damage, so the bar shows the health from before the hit. EnemySetter supplies the
 * stage and the player; without a stage a death still plays out but is reported to no one.
 */
#include "missions/EnemyHealthAnalyzerScript.h"

#include "missions/EnemyCanvasControllerScript.h"
#include "missions/EnemyHealth.h"
#include "missions/enemyNaviagtorScript.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

namespace vantrel {

namespace {
const char* const deadTag = "Stone";
} // namespace

void EnemyHealthAnalyzerScript::onCreate() {
    CharHealth = gameObject().getComponent<EnemyHealth>();
    if (CharHealth) {
        // The health held at creation is the bar's full mark: 100 here and 75 later make
        // HealthTextShow pass 0.75.
        totalhealth = CharHealth->Health;
    }
}

EnemyHealth* EnemyHealthAnalyzerScript::health() const {
    // Searches again while the cached reference is empty, so a read before onCreate still finds
    // the component.
    return CharHealth ? CharHealth.get() : gameObject().getComponent<EnemyHealth>();
}

void EnemyHealthAnalyzerScript::EnemySetter(levelTriggerObjectScript& stage, engine::GameObject& player) {
    LTOS = &stage;
    target = &player;
}

float EnemyHealthAnalyzerScript::GetHealth() const {
    const EnemyHealth* h = health();
    // With no health component this reads 0, which onUpdate takes for a death.
    return h != nullptr ? h->Health : 0.0f;
}

void EnemyHealthAnalyzerScript::HealthTextShow(float damage) {
    if (ECCS) {
        ECCS->LaunchText(damage, target.get(), GetHealth() / totalhealth);
    }
}

float EnemyHealthAnalyzerScript::deathDropFor(int chapterIndex) {
    return ChapterTable::rulesOf(chapterIndex).bodyMove;
}

void EnemyHealthAnalyzerScript::onUpdate() {
    if (checker && GetHealth() <= 0) {
        handleDeath();
    }
}

void EnemyHealthAnalyzerScript::handleDeath() {
    engine::GameObject& body = gameObject();
    const int chapter = engine::SettingsStore::active().getInt(PrefKeys::chapterIndex);
    // The body lies still from now on: left to the simulation it would fall back from the
    // chapter's rise or be pushed back out of the floor it sinks into, so no chapter's move lasted.
    if (auto* rigidbody = body.getComponent<engine::Rigidbody>(); rigidbody != nullptr) {
        rigidbody->setKinematic(true);
    }
    body.transform().translate({0.0f, deathDropFor(chapter), 0.0f});
    dropOrb(body);
    // onUpdate tests this flag, so clearing it keeps the next frame, where health is still gone,
    // from dropping a second orb or reporting the kill twice.
    checker = false;
    if (auto* tracker = body.getComponentInChildren<enemyNaviagtorScript>(true); tracker != nullptr && tracker->enabled()) {
        tracker->DeActivateIndicators();
    }
    if (LTOS) {
        LTOS->TriggerObjectEnemyKilled();
    }
    body.setTag(deadTag);
}

void EnemyHealthAnalyzerScript::dropOrb(engine::GameObject& body) {
    if (!OrbObject) {
        return;
    }
    engine::GameObject& orb = engine().instantiate(*OrbObject, nullptr);
    orb.transform().setPosition(body.transform().position() + engine::Vec3{0.0f, orbHeight, 0.0f});
    orb.setActive(true);
    // Unless the player has picked it up by then.
    engine().destroy(orb, orbLifeSeconds);
}

} // namespace vantrel
