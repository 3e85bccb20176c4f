#pragma once

#include "missions/CoverAgentsConfigrationClass.h"
#include "missions/LevelObjectScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

class ForestLevelScript;

// One stage of a level: spawns its enemies at their slots, points the player at them and counts
// them down; the last kill hands over to the level's next stage.
class levelTriggerObjectScript : public engine::Behaviour {
public:
    // Scene-wired.
    std::vector<CoverAgentsConfigrationClass> CoverAgentSetupObj;
    std::string TriggerObjText;
    std::string TriggerPointerText;
    engine::Ref<LevelObjectScript> LOS;
    engine::Ref<engine::GameObject> OnScreenEnemyIndecators;
    engine::Ref<engine::GameObject> OffScreenEnemyIndecators;
    engine::Ref<engine::GameObject> parentOfIndicators;
    engine::Ref<engine::Text> EnemyCounter;
    engine::Ref<engine::GameObject> TriggerObjectiveText;

    // Run-time.
    std::vector<engine::Ref<engine::GameObject>> LevelEnemy;
    engine::Ref<ForestLevelScript> FLS;
    engine::Ref<engine::GameObject> PlayerTarget;
    // Every enemy this stage spawned, dead ones included; never cleared.
    std::vector<engine::Ref<engine::GameObject>> EnemySpawn;
    int levelEnemyCount = 0;

    static constexpr float indicatorDelaySeconds = 4.0f;
    static constexpr float ammoDisplayDelaySeconds = 3.0f;

    void TriggerInitializer(const std::vector<engine::Ref<engine::GameObject>>& enemyTemplates,
                            ForestLevelScript& level, engine::GameObject& player);
    void TriggerObjectEnemyKilled();
    void EnemyNavigationSystemTrigger();
    void indicatorDeactive();

private:
    void openObjectiveDialog();
    void spawnEnemy(const CoverAgentsConfigrationClass& slot);
    void bindIndicators(engine::GameObject& enemyObject);
    void showStagePointer();
    void showRemainingEnemies();
    // `label` (none: left as the template has it) goes on the copy's first child.
    engine::GameObject& copyIndicator(const engine::GameObject& indicatorTemplate, const std::string* label);
    engine::Routine Indecators_on();
};

} // namespace vantrel
