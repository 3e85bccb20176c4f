/*
 * Runs one combat stage. TriggerInitializer stores the templates, level and player, opens the
 * objective dialog, spawns an enemy for each configured slot and starts a delayed routine that
 * brings up the indicators, the counter and the ammunition script. From then on
 * TriggerObjectEnemyKilled counts deaths in levelEnemyCount and asks the level to move on when
 * they reach the number of slots. EnemySpawn links the steps: spawning fills it, and the indicator
 * and counter code reads it.
 */
#include "missions/levelTriggerObjectScript.h"

#include "frontend/SoundManager_Script.h"
#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/ForestLevelScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/core/Engine.h"
#include "platform/kits/ai/Waypoints.h"

#include <string>

namespace vantrel {

namespace {

const engine::Vec3 dialogLocalPosition{0.0f, 132.4f, 0.0f};
const engine::Vec3 dialogLocalScale{1.3f, 1.3f, 1.3f};
const std::string enemyLabel = "ENEMY";

// An enemy without a health watcher reads 0, which the callers here treat as dead, so it gets no
// indicators.
float healthOf(const engine::GameObject& enemyObject) {
    const auto* watcher = enemyObject.getComponentInChildren<EnemyHealthAnalyzerScript>(true);
    return watcher != nullptr ? watcher->GetHealth() : 0.0f;
}

} // namespace

void levelTriggerObjectScript::TriggerInitializer(const std::vector<engine::Ref<engine::GameObject>>& enemyTemplates,
                                                  ForestLevelScript& level, engine::GameObject& player) {
    // These are stored before the loop because spawnEnemy reads both LevelEnemy and PlayerTarget.
    LevelEnemy = enemyTemplates;
    FLS = &level;
    PlayerTarget = &player;
    openObjectiveDialog();
    for (const CoverAgentsConfigrationClass& slot : CoverAgentSetupObj) {
        spawnEnemy(slot);
    }
    // Started last, so EnemySpawn is already filled when the routine walks it.
    startRoutine(Indecators_on());
}

void levelTriggerObjectScript::openObjectiveDialog() {
    if (!LOS) {
        return;
    }
    // LOS serves as the template; the dialog shown is a copy under the indicator parent, and the
    // text goes to the copy.
    engine::GameObject& dialog = engine().instantiate(LOS->gameObject(), parentOfIndicators.get());
    dialog.transform().setLocalPosition(dialogLocalPosition);
    dialog.transform().setLocalScale(dialogLocalScale);
    dialog.setActive(true);
    if (auto* objective = dialog.getComponent<LevelObjectScript>()) {
        objective->ObjectiveDialogSetter(TriggerObjText);
    }
}

void levelTriggerObjectScript::spawnEnemy(const CoverAgentsConfigrationClass& slot) {
    if (LevelEnemy.empty()) {
        return;
    }
    // Relies on range leaving out its upper bound: with 3 templates the pick must be 0, 1 or 2 to
    // index the list.
    const int pick = random().range(0, static_cast<int>(LevelEnemy.size()));
    const engine::Ref<engine::GameObject>& chosen = LevelEnemy[static_cast<std::size_t>(pick)];
    if (!chosen || !slot.spawnPoint) {
        return;
    }
    const engine::Transform& at = slot.spawnPoint->transform();
    engine::GameObject& copy = engine().instantiate(*chosen, at.position(), at.rotation());
    // The stage, the player and the route are handed over before setActive below, so the enemy has
    // them when it is switched on.
    if (auto* watcher = copy.getComponentInChildren<EnemyHealthAnalyzerScript>(true)) {
        watcher->EnemySetter(*this, *PlayerTarget);
    }
    if (auto* route = copy.getComponentInChildren<engine::ai::Waypoints>(true)) {
        // Every enemy of a slot group walks the one list the scene gave the slot.
        route->list = slot.AIWpointsObject;
    }
    copy.setActive(true);
    EnemySpawn.emplace_back(&copy);
}

engine::Routine levelTriggerObjectScript::Indecators_on() {
    co_await engine::WaitSeconds{indicatorDelaySeconds};
    for (const auto& spawned : EnemySpawn) {
        // Enemies that died or were destroyed during the delay are passed over.
        if (spawned && healthOf(*spawned) > 0.0f) {
            bindIndicators(*spawned);
        }
    }
    // The number is written before the counter's parent is shown, so the panel never appears with
    // an old text.
    showRemainingEnemies();
    if (EnemyCounter && EnemyCounter->gameObject().parent() != nullptr) {
        EnemyCounter->gameObject().parent()->setActive(true);
    }
    showStagePointer();
    // This wait starts after the indicators are up, so the ammunition script comes on after both
    // delays added together.
    co_await engine::WaitSeconds{ammoDisplayDelaySeconds};
    if (PlayerTarget) {
        if (auto* ammo = PlayerTarget->getComponentInChildren<PlayerBulletAddScript>(true)) {
            ammo->setEnabled(true);
        }
    }
}

engine::GameObject& levelTriggerObjectScript::copyIndicator(const engine::GameObject& indicatorTemplate,
                                                            const std::string* label) {
    engine::GameObject& copy = engine().instantiate(indicatorTemplate, parentOfIndicators.get());
    // The label goes into the copy's first child; a null label, as passed for arrows, leaves the
    // copy as the template has it.
    if (label != nullptr && copy.childCount() > 0) {
        if (auto* text = copy.child(0).getComponent<engine::Text>()) {
            text->text = *label;
        }
    }
    // Beneath everything else on the overlay.
    copy.setAsFirstSibling();
    return copy;
}

void levelTriggerObjectScript::bindIndicators(engine::GameObject& enemyObject) {
    if (!OnScreenEnemyIndecators || !OffScreenEnemyIndecators) {
        return;
    }
    engine::GameObject& marker = copyIndicator(*OnScreenEnemyIndecators, &enemyLabel);
    engine::GameObject& arrow = copyIndicator(*OffScreenEnemyIndecators, nullptr);
    auto* tracker = enemyObject.getComponentInChildren<enemyNaviagtorScript>(true);
    engine::Camera* camera = FLS ? FLS->GetPlayerCamera() : nullptr;
    if (tracker == nullptr || camera == nullptr) {
        return;
    }
    // The images, the camera and the area to avoid are all set before the tracker is enabled, so
    // its first placement has everything it needs.
    tracker->setIndicators(marker, arrow, *camera);
    if (EnemyCounter && EnemyCounter->gameObject().parent() != nullptr) {
        // So that a marker never hides how many are left.
        tracker->keepClearOf.assign(1, EnemyCounter->gameObject().parent());
    }
    tracker->setEnabled(true);
}

// Unlike bindIndicators, this hands its copies to no tracker; the marker carries
// TriggerPointerText instead of the enemy label.
void levelTriggerObjectScript::showStagePointer() {
    if (!OnScreenEnemyIndecators || !OffScreenEnemyIndecators) {
        return;
    }
    copyIndicator(*OnScreenEnemyIndecators, &TriggerPointerText);
    copyIndicator(*OffScreenEnemyIndecators, nullptr);
}

void levelTriggerObjectScript::showRemainingEnemies() {
    if (EnemyCounter) {
        // Counts down from the enemies actually spawned: 5 spawned and 2 killed shows 3.
        EnemyCounter->text = std::to_string(static_cast<int>(EnemySpawn.size()) - levelEnemyCount);
    }
}

// Must be called once per death, since it counts calls and does not check which enemy died.
void levelTriggerObjectScript::TriggerObjectEnemyKilled() {
    ++levelEnemyCount;
    showRemainingEnemies();
    if (SoundManager_Script::_instance) {
        SoundManager_Script::_instance->DeathSoundEffect();
    }
    // With 4 slots, the fourth kill moves the level on.
    if (levelEnemyCount >= static_cast<int>(CoverAgentSetupObj.size()) && FLS) {
        FLS->NextLevelTrigger();
    }
}

void levelTriggerObjectScript::EnemyNavigationSystemTrigger() {
    for (const auto& spawned : EnemySpawn) {
        if (!spawned || healthOf(*spawned) <= 0.0f) {
            continue;
        }
        if (auto* tracker = spawned->getComponentInChildren<enemyNaviagtorScript>(true)) {
            // Clears the tracker's own flag and hides both images, then the component is switched
            // off as well.
            tracker->DeActivateIndicators();
            tracker->setEnabled(false);
        }
    }
}

void levelTriggerObjectScript::indicatorDeactive() {
    if (TriggerObjectiveText) {
        TriggerObjectiveText->setActive(false);
    }
}

} // namespace vantrel
