#include "scenes/GameScenes.h"

#include "platform/app/ContentFolder.h"
#include "platform/core/SceneManager.h"
#include "scenes/ChapterSceneBuilder.h"
#include "scenes/MainMenuSceneBuilder.h"
#include "scenes/WeatherBuilder.h"
#include "store/ChapterTable.h"

#include <memory>
#include <string>

namespace vantrel {

GameScenes::Content GameScenes::loadContent() {
    return {MainMenuContent::load(engine::ContentFolder::file(mainMenuFile)),
            ChapterContent::load(engine::ContentFolder::file(rainChapterFile)),
            EffectPresets::load(engine::ContentFolder::file(EffectPresets::fileName))};
}

void GameScenes::addTo(engine::SceneManager& scenes, Content content) {
    // The builders run at every load of their scene; the content is read once, at start.
    auto shared = std::make_shared<const Content>(std::move(content));
    // The front end's real start-up scenes come before these once they exist.
    scenes.addScene(mainMenuScene, [shared](engine::Scene& s) { MainMenuSceneBuilder::build(s, shared->mainMenu); });
    scenes.addScene(std::string(ChapterTable::find(0)->sceneName),
                    [shared](engine::Scene& s) {
                        ChapterSceneBuilder::build(s, shared->rain);
                        WeatherBuilder::addRain(s, *shared->effects.find("rain"));
                    });
}

void GameScenes::addTo(engine::SceneManager& scenes) { addTo(scenes, loadContent()); }

} // namespace vantrel
