#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

class EnemyCanvasControllerScript;
class EnemyHealth;
class levelTriggerObjectScript;

// Watches one enemy: shows its hits and, once its health is gone, drops an orb, switches its
// indicators off, reports the kill to its stage and leaves the body tagged "Stone".
class EnemyHealthAnalyzerScript : public engine::Behaviour {
public:
    static constexpr float orbHeight = 0.5f;
    static constexpr float orbLifeSeconds = 10.0f;

    engine::Ref<EnemyHealth> CharHealth;
    float totalhealth = 0;
    engine::Ref<levelTriggerObjectScript> LTOS;
    engine::Ref<engine::GameObject> target;

    // Scene-wired.
    engine::Ref<EnemyCanvasControllerScript> ECCS;
    // Its name contains "EnemyOrb", by which the player picks it up.
    engine::Ref<engine::GameObject> OrbObject;

    // Cleared once the death is handled.
    bool checker = true;

    void onCreate() override;
    void onUpdate() override;

    void EnemySetter(levelTriggerObjectScript& stage, engine::GameObject& player);
    float GetHealth() const;
    void HealthTextShow(float damage);

    // How far the body moves up (negative: down) when it dies in that chapter.
    static float deathDropFor(int chapterIndex);

private:
    EnemyHealth* health() const;
    void handleDeath();
    void dropOrb(engine::GameObject& body);
};

} // namespace vantrel
