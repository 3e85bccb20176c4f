#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <vector>

namespace vantrel {

// "Gameplay"'s start: switches on the group of the sub-mode being played and the level the
// sniper mode's menu chose in it, and names that level on screen.
class GameplayManager : public engine::Behaviour {
public:
    // Scene-wired.
    engine::Ref<engine::Text> LevelText;
    // One group per sub-mode, indexed by GameConstants::modeSelected.
    std::vector<engine::Ref<engine::GameObject>> LevelTypes;
    std::vector<engine::Ref<engine::GameObject>> SniperLevels;
    std::vector<engine::Ref<engine::GameObject>> AssaultLevels;

    void onStart() override;

private:
    // A warning naming the key and value, and nothing shown, for a stored level the scene lacks.
    void showLevel(const std::vector<engine::Ref<engine::GameObject>>& levels, int level, const char* key,
                   const char* caption);
};

} // namespace vantrel
