#pragma once

#include "combat/GunSwipeTouchScript.h"
#include "missions/ForestLevelManagerScript.h"
#include "missions/LevelObjectScript.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/kits/ai/WaypointList.h"
#include "platform/kits/fps/UnitType.h"
#include "platform/ui/Text.h"
#include "scenes/runtime/PointerLockDuringPlay.h"
#include "scenes/runtime/HudReadouts.h"
#include "scenes/runtime/KillCameraHud.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantrel {

// What the builders of one chapter scene hand each other while they wire it: the objects one
// part makes and another part's fields point at.
struct ChapterSceneParts {
    engine::Ref<ForestLevelManagerScript> manager;

    // The kinds of ammunition; the scene's inventory, the player's and the weapons share them.
    engine::fps::UnitType bulletUnit;
    engine::fps::UnitType grenadeUnit;

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Camera> playerCamera;
    // The on-screen controls: off until play begins and while a panel is up.
    engine::Ref<engine::GameObject> playerController;

    engine::Ref<engine::Text> enemyCounter;
    engine::Ref<engine::GameObject> indicatorParent;
    engine::Ref<engine::GameObject> onScreenIndicator;
    engine::Ref<engine::GameObject> offScreenIndicator;
    engine::Ref<LevelObjectScript> objectiveDialog;
    engine::Ref<engine::Text> clockLabel;
    engine::Ref<engine::Text> ammoLabel;
    engine::Ref<engine::Text> healthLabel;
    // The HUD's pieces that need the player, who is built after them.
    engine::Ref<GunSwipeTouchScript> weaponSwitch;
    engine::Ref<PointerLockDuringPlay> pointerLock;
    engine::Ref<HudReadouts> readouts;
    engine::Ref<KillCameraHud> killCameraHud;
    std::vector<engine::Ref<engine::GameObject>> hitMarkers;

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> enemyTemplates;
    std::map<std::string, engine::Ref<engine::ai::WaypointList>, std::less<>> routes;
};

} // namespace vantrel
