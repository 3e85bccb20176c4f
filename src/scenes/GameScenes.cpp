#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"

namespace vantrel {

void GameScenes::addTo(engine::SceneManager& scenes) {
    // The start-up scene comes first; its consent dialog and the menus are still to be built.
    scenes.addScene("Startup", [](engine::Scene&) {});
}

} // namespace vantrel
