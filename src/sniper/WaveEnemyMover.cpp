/*
 * Drives an enemy by its distance to the target: each update sends it running, has it punch, or
 * leaves it as it was. Death is tested first and takes its own path, which stops movement,
 * schedules destruction and reports the kill to the level. SetTarget1 supplies both the target and
 * that level; without a target a living enemy does nothing.
 */
#include "sniper/WaveEnemyMover.h"

#include "missions/enemyNaviagtorScript.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavAgent.h"
#include "sniper/DamageManager.h"
#include "sniper/WaveLevelScript.h"

namespace vantrel {

void WaveEnemyMover::SetTarget1(engine::Transform& player, WaveLevelScript& level) {
    target = &player.gameObject();
    sLS = &level;
}

void WaveEnemyMover::onEnable() {
    Anim = DamageManager::animationOf(gameObject());
    NMA = gameObject().getComponent<engine::nav::NavAgent>();
    GDM = gameObject().getComponent<DamageManager>();
    ENS = gameObject().getComponent<enemyNaviagtorScript>();
    TargetToMover();
}

void WaveEnemyMover::onUpdate() { TargetToMover(); }

void WaveEnemyMover::TargetToMover() {
    if (GDM && GDM->isDead) {
        // The object stays for 2 seconds after death and may keep updating; deathcheck lets die
        // run on only the first of those updates.
        if (!deathcheck) {
            die();
        }
        return;
    }
    if (!target) {
        return;
    }
    const engine::Vec3 goal = target->transform().position();
    const float d = transform().position().distance(goal);
    if (d > runBeyond) {
        if (NMA) {
            NMA->setDestination(goal);
            NMA->setSpeed(runSpeed);
            NMA->setAcceleration(runAcceleration);
        }
        fade("Run");
        transform().lookAt(goal);
    } else if (d < punchWithin) {
        if (NMA) {
            NMA->setEnabled(false);
        }
        fade("Attack Boxing");
        // hitcheck is false while a cycle runs, so later frames in range do not start a second
        // one.
        if (hitcheck) {
            startRoutine(attack());
        }
    }
    // In between it keeps its last destination and whatever it was doing.
}

void WaveEnemyMover::die() {
    if (NMA) {
        NMA->setEnabled(false);
    }
    fade("Death Back");
    deathcheck = true;
    if (ENS) {
        ENS->SetNaviagtiojnOff();
        ENS->setEnabled(false);
    }
    engine().destroy(gameObject(), destroyAfterDeath);
    if (deathCall) {
        deathCall = false;
        if (sLS) {
            sLS->levelEnemyHit();
        }
    }
}

engine::Routine WaveEnemyMover::attack() {
    hitcheck = false;
    // A cycle that has begun lands both punches, even if the enemy dies meanwhile.
    for (int punch = 0; punch < 2; ++punch) {
        // Punches fall 0.5 and 1.0 seconds after the start; target is tested after each wait
        // because it can be gone by then.
        co_await engine::WaitSeconds{punchInterval};
        if (target) {
            hurt(*target, damageAmount);
        }
    }
    hitcheck = true;
}

void WaveEnemyMover::fade(const char* clip) {
    // Called on every frame of a run or punch, so the name check keeps the current clip from being
    // faded in afresh.
    if (Anim && Anim->currentClip() != clip) {
        Anim->crossFade(clip);
    }
}

} // namespace vantrel
