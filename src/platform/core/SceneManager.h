#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// Wires a freshly loaded scene's objects. Hooks run once it returns, as if the scene had been
// loaded from disk with every field already set.
using SceneBuilder = std::function<void(Scene&)>;

// The build list and the loaded scene. Loads happen at the end of the frame that asks for them;
// objects marked to survive loads move to a scene of their own and live on.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Appends a scene to the build list and returns its build index.
    int addScene(std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(buildList_.size()); }
    const std::string& sceneName(int buildIndex) const { return buildList_.at(static_cast<std::size_t>(buildIndex)).name; }
    // -1 when no scene of that name is in the build list.
    int buildIndexOf(std::string_view name) const;

    // Ask for a load at the end of this frame; false (and a warning) for a scene not in the list.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    bool loadPending() const { return pending_.has_value(); }

    Scene& active() const { return *active_; }
    int activeBuildIndex() const;
    Scene& persistent() const { return *persistent_; }
    // `object`'s root and its subtree survive every later scene load. Refused, with a warning,
    // for an object that is being destroyed.
    void keepAcrossLoads(GameObject& object);

    // Carries out a pending load, if any.
    void applyPendingLoad();
    // Tears down every scene (engine shutdown).
    void unloadAll();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    // The hooks and routine frames of everything in the scene; nothing is freed yet.
    void tearDown(Scene& scene);
    // Ends its life tokens, then frees it.
    void discard(std::unique_ptr<Scene>& scene);
    void build(int index);

    Engine& engine_;
    std::vector<Entry> buildList_;
    std::optional<int> pending_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
};

} // namespace engine
