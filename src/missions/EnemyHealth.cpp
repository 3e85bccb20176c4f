#include "missions/EnemyHealth.h"

#include "missions/EnemyHealthAnalyzerScript.h"
#include "platform/core/GameObject.h"

namespace vantrel {

void EnemyHealth::onCreate() { EHAS = gameObject().getComponent<EnemyHealthAnalyzerScript>(); }

void EnemyHealth::onEnable() {
    // Switching the enemy off (pause, the low-ammunition freeze) stops the routine that would
    // have reopened the gate; left closed, the enemy could never be hurt again.
    checkHit = true;
}

void EnemyHealth::Deal(float amount) {
    if (!checkHit || Health <= 0 || !IsTakingDamage) {
        return;
    }
    checkHit = false;
    startRoutine(reopenGate());
    // The number shows the hit as dealt and the bar the health before it.
    if (EHAS) {
        EHAS->HealthTextShow(amount);
    }
    applyDamage(DamageMultiplier * amount);
}

engine::Routine EnemyHealth::reopenGate() {
    co_await engine::WaitSeconds{hitGateSeconds};
    checkHit = true;
}

} // namespace vantrel
