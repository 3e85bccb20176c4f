#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>(engine, "untitled", -1)),
      persistent_(std::make_unique<Scene>(engine, "kept across loads", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::addScene(std::string name, SceneBuilder builder) {
    buildList_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(buildList_.size()) - 1;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::warning("cannot load scene \"" + std::string(name) + "\": it is not in the build list");
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::warning("cannot load scene at build index " + std::to_string(buildIndex) + ": the build list has " +
                     std::to_string(sceneCount()));
        return false;
    }
    pending_ = buildIndex;
    return true;
}

int SceneManager::activeBuildIndex() const { return active_->buildIndex(); }

void SceneManager::keepAcrossLoads(GameObject& object) {
    GameObject& root = object.root();
    if (&root.scene() == persistent_.get()) {
        return;
    }
    persistent_->adoptRoot(root.scene().releaseRoot(root));
}

void SceneManager::unload(std::unique_ptr<Scene>& scene) {
    std::vector<GameObject*> objects;
    for (const auto& root : scene->roots()) {
        root->collectSubtree(objects);
    }
    engine_.lifecycle().teardown(objects);
    scene.reset();
}

void SceneManager::applyPendingLoad() {
    if (!pending_) {
        return;
    }
    const int index = *pending_;
    pending_.reset();
    unload(active_);
    engine_.scheduler().sweep();
    active_ = std::make_unique<Scene>(engine_, buildList_[static_cast<std::size_t>(index)].name, index);

    struct Suspension {
        Lifecycle& lifecycle;
        explicit Suspension(Lifecycle& l) : lifecycle(l) { lifecycle.suspend(); }
        ~Suspension() { lifecycle.resume(); }
    };
    {
        Suspension building(engine_.lifecycle());
        buildList_[static_cast<std::size_t>(index)].builder(*active_);
    }
    std::vector<GameObject*> roots;
    for (const auto& root : active_->roots()) {
        roots.push_back(root.get());
    }
    for (GameObject* root : roots) {
        engine_.lifecycle().activateTree(*root);
    }
}

void SceneManager::unloadAll() {
    pending_.reset();
    unload(active_);
    unload(persistent_);
    active_ = std::make_unique<Scene>(engine_, "untitled", -1);
    persistent_ = std::make_unique<Scene>(engine_, "kept across loads", -1);
}

} // namespace engine
