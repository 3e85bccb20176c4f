#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class ClipPlayer;
class Transform;
} // namespace engine

namespace engine::nav {
class NavAgent;
}

namespace vantrel {

class DamageManager;
class WaveLevelScript;
class enemyNaviagtorScript;

// A wave level's gorilla: runs at the player beyond 10 units, holds between 6 and 10, punches
// within 6 (one cycle of two punches half a second apart at a time), and on death reports its
// kill to the level exactly once. `EnemyAIScript` and `EnemyAiAssaultScript` differ only in how
// a punch reaches the player.
class WaveEnemyMover : public engine::Behaviour {
public:
    static constexpr float runBeyond = 10.0f;
    static constexpr float punchWithin = 6.0f;
    static constexpr float runSpeed = 7.0f;
    static constexpr float runAcceleration = 1.0f;
    static constexpr float punchInterval = 0.5f;
    static constexpr float destroyAfterDeath = 2.0f;

    float damageAmount = 10;
    engine::Ref<engine::GameObject> target;
    engine::Ref<WaveLevelScript> sLS;

    void SetTarget1(engine::Transform& player, WaveLevelScript& level);
    void TargetToMover();

    void onEnable() override;
    void onUpdate() override;

protected:
    // One punch on the player.
    virtual void hurt(engine::GameObject& player, float amount) = 0;

private:
    engine::Routine attack();
    void die();
    void fade(const char* clip);

    engine::Ref<engine::ClipPlayer> Anim;
    engine::Ref<engine::nav::NavAgent> NMA;
    engine::Ref<DamageManager> GDM;
    engine::Ref<enemyNaviagtorScript> ENS;
    bool deathcheck = false;
    bool hitcheck = true;
    bool deathCall = true;
};

} // namespace vantrel
