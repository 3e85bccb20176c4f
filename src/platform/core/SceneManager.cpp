/*
 * Holds a list of named scene builders and swaps the active scene for a newly built one when a
 * pending load is applied. A request records just a build index; applyPendingLoad() later tears
 * down the active scene, discards it and builds the next, in that order. A second scene holds kept
 * roots and stays in place through a load. Lifecycle hooks are held back while a builder runs,
 * then the new roots are activated.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>(engine, "untitled", -1)),
      persistent_(std::make_unique<Scene>(engine, "kept across loads", -1)) {}

// Defined here because the header only forward-declares Scene, and destroying a unique_ptr needs
// the complete type.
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
    // A later request before the load is applied replaces this one.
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
    // A repeated call for an object already kept changes nothing.
    if (&root.scene() == persistent_.get()) {
        return;
    }
    if (root.dying()) {
        Log::warning("\"" + root.name() + "\" not kept across loads: it is being destroyed");
        return;
    }
    // The whole root moves, not just the object passed in, and its ownership passes straight from
    // the old scene to the persistent one.
    persistent_->adoptRoot(root.scene().releaseRoot(root));
}

void SceneManager::tearDown(Scene& scene) {
    scene.unloading_ = true;
    std::vector<GameObject*> objects;
    for (const auto& root : scene.roots()) {
        root->collectSubtree(objects);
    }
    engine_.lifecycle().teardown(objects);
}

void SceneManager::discard(std::unique_ptr<Scene>& scene) {
    for (const auto& root : scene->roots()) {
        root->expireSubtree();
    }
    scene.reset();
}

void SceneManager::applyPendingLoad() {
    if (!pending_) {
        return;
    }
    const int index = *pending_;
    // Cleared before any hook runs, so a load requested during the teardown or by the builder
    // stays pending for the next call.
    pending_.reset();
    tearDown(*active_);
    discard(active_);
    build(index);
}

void SceneManager::build(int index) {
    const auto& entry = buildList_[static_cast<std::size_t>(index)];
    active_ = std::make_unique<Scene>(engine_, entry.name, index);
    // Roots kept by earlier loads are already live and must not be activated again. If A was kept
    // before and the builder makes B and C and keeps C, just B and C are activated below.
    std::vector<GameObject*> keptBefore;
    for (const auto& root : persistent_->roots()) {
        keptBefore.push_back(root.get());
    }
    // Resuming from a destructor ends the suspension even if the builder throws.
    struct Suspension {
        Lifecycle& lifecycle;
        explicit Suspension(Lifecycle& l) : lifecycle(l) { lifecycle.suspend(); }
        ~Suspension() { lifecycle.resume(); }
    };
    {
        Suspension building(engine_.lifecycle());
        entry.builder(*active_);
    }

    // Built objects come to life as if loaded from a file, those the builder kept across loads too.
    std::vector<Ref<GameObject>> built;
    for (const auto& root : active_->roots()) {
        built.emplace_back(root.get());
    }
    for (const auto& root : persistent_->roots()) {
        if (std::find(keptBefore.begin(), keptBefore.end(), root.get()) == keptBefore.end()) {
            built.emplace_back(root.get());
        }
    }
    // Activating one root may destroy another, so each Ref is asked again just before use.
    for (const Ref<GameObject>& root : built) {
        if (GameObject* o = root.get()) {
            engine_.lifecycle().activateTree(*o);
        }
    }
}

void SceneManager::unloadAll() {
    pending_.reset();
    // Both scenes are closed to newcomers before any hook runs, and stay in place until every
    // hook of both has run.
    active_->unloading_ = true;
    persistent_->unloading_ = true;
    tearDown(*active_);
    tearDown(*persistent_);
    discard(active_);
    discard(persistent_);
    // Fresh empty scenes keep active() and persistent() valid to call afterwards.
    active_ = std::make_unique<Scene>(engine_, "untitled", -1);
    persistent_ = std::make_unique<Scene>(engine_, "kept across loads", -1);
}

} // namespace engine
