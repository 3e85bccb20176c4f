#include "scenes/GameScenes.h"

#include "platform/app/ContentFolder.h"
#include "scenes/BuildList.h"

#include <utility>

namespace vantrel {

GameScenes::Content GameScenes::loadContent() { return loadContent(engine::ContentFolder::path()); }

GameScenes::Content GameScenes::loadContent(const std::filesystem::path& folder) {
    Content scenes;
    for (const BuildList::Entry& entry : BuildList::load(folder)) {
        scenes.push_back({entry.name, entry.kind->prepare(entry.content)});
    }
    return scenes;
}

void GameScenes::addTo(engine::SceneManager& scenes, Content content) {
    for (PreparedScene& scene : content) {
        scenes.addScene(std::move(scene.name), std::move(scene.build));
    }
}

void GameScenes::addTo(engine::SceneManager& scenes) { addTo(scenes, loadContent()); }

} // namespace vantrel
