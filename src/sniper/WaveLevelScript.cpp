/*
 * Runs a level with two routines side by side: one releases enemies after random waits, the other
 * counts the clock down once a second. Each released enemy with a mover receives this level
 * through SetTarget1 and calls levelEnemyHit on dying, which compares kills with enemycount and
 * completes the level. Completion and time-out both report to GLMS and hide the controls. counter
 * holds releases and counter1 holds kills.
 */
#include "sniper/WaveLevelScript.h"

#include "missions/enemyNaviagtorScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "sniper/WaveEnemyMover.h"
#include "sniper/gameLevelManagerScript.h"

#include <string>

namespace vantrel {

void WaveLevelScript::onCreate() {
    engine::GameObject* rig = player();
    if (rig != nullptr && gameSpawners) {
        rig->transform().setPositionAndRotation(gameSpawners->transform().position(),
                                                gameSpawners->transform().rotation());
    }
    if (rig != nullptr) {
        rig->setActive(true);
    }
    showControls(true);
    if (LevelEnemyCounterText) {
        LevelEnemyCounterText->text = std::to_string(enemycount);
    }
    startRoutine(EnemySpawnFunction());
    startRoutine(GameTimer());
}

engine::Routine WaveLevelScript::EnemySpawnFunction() {
    while (true) {
        // Scaled: a paused game releases nobody.
        co_await engine::WaitSeconds{static_cast<float>(random().range(spawnmin, spawnMax))};
        if (engine::GameObject* rig = player()) {
            rig->setActive(true);
        }
        // Tested after the wait: with enemycount 3, three waits each release an enemy and a fourth
        // ends the routine.
        if (counter >= enemycount) {
            co_return;
        }
        release();
    }
}

void WaveLevelScript::release() {
    engine::Random& draw = random();
    // Indexes without a check, so gorillaEnemy and EnemySpawnpoint must each hold an entry before
    // the first release.
    const engine::Ref<engine::GameObject> pattern = gorillaEnemy[static_cast<std::size_t>(
        draw.range(0, static_cast<int>(gorillaEnemy.size())))];
    const engine::Ref<engine::GameObject> point = EnemySpawnpoint[static_cast<std::size_t>(
        draw.range(0, static_cast<int>(EnemySpawnpoint.size())))];
    engine::GameObject& enemy = engine().instantiate(*pattern, point.get());
    // Gives the copy the pattern's local pose under the chosen point, so an offset in the pattern
    // becomes an offset from that point.
    enemy.transform().setLocalPosition(pattern->transform().localPosition());
    enemy.transform().setLocalRotation(pattern->transform().localRotation());
    if (auto* mover = enemy.getComponent<WaveEnemyMover>(); mover != nullptr && player() != nullptr) {
        mover->SetTarget1(player()->transform(), *this);
    }
    ++counter;
    if (auto* indicator = enemy.getComponent<enemyNaviagtorScript>();
        indicator != nullptr && OnscreenImage && OffScreenImage && cameraPPP) {
        engine::GameObject& marker = engine().instantiate(*OnscreenImage, parentOfIndicators.get());
        engine::GameObject& arrow = engine().instantiate(*OffScreenImage, parentOfIndicators.get());
        indicator->setIndicators(marker, arrow, *cameraPPP);
    }
    // Comes last so that a pattern kept inactive has its target and indicators before the mover's
    // onEnable looks for a target.
    enemy.setActive(true);
}

engine::Routine WaveLevelScript::GameTimer() {
    while (true) {
        co_await engine::WaitSeconds{1};
        // Tested before the countdown, so 0 stays on display for a second: starting at 2 the label
        // shows 1, then 0, and the third tick fails the level.
        if (LevelTimer <= 0) {
            if (GLMS) {
                GLMS->LevelFailActivator();
            }
            showControls(false);
            co_return;
        }
        --LevelTimer;
        if (timerText) {
            timerText->text = std::to_string(LevelTimer);
        }
    }
}

void WaveLevelScript::levelEnemyHit() {
    ++counter1;
    // Equality makes completion fire on one kill only: of 5 enemies, the fifth, which also brings
    // the label to 0.
    if (counter1 == enemycount) {
        LevelComplete();
        showControls(false);
    }
    if (LevelEnemyCounterText) {
        LevelEnemyCounterText->text = std::to_string(enemycount - counter1);
    }
}

void WaveLevelScript::LevelComplete() {
    showControls(false);
    if (GLMS && player() != nullptr) {
        GLMS->LevelCompleteActivator(player()->transform(), LevelCompleteCoins, enemycount);
    }
}

void WaveLevelScript::LevelFail() {
    showControls(false);
    if (GLMS) {
        GLMS->LevelFailActivator();
    }
}

void WaveLevelScript::LevelFailDeactivateController() { showControls(false); }

void WaveLevelScript::showControls(bool on) {
    if (controlCanvas) {
        controlCanvas->setActive(on);
    }
}

} // namespace vantrel
