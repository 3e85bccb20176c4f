#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class PhysicsStepper;

// One loaded scene: the owner of its root objects.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in the build list; -1 for a scene that is not in it.
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }
    // Its objects' hooks are running for the last time; nothing new may be made in it.
    bool unloading() const { return unloading_; }

    // A new active object among the roots, or under `parent` (which must be in this scene). In a
    // scene being unloaded or under a dying parent it is refused with a warning: the object
    // returned stays off and goes with its surroundings.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // First object with that name or tag, depth first, active or not.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    // The scene's physics world: the scene owns it and ends it after its objects, so nothing a
    // behaviour destroys takes it along. The physics layer fills the slot (PhysicsWorld::createIn),
    // once; core knows the world only as what the fixed step drives.
    void adoptPhysics(std::unique_ptr<PhysicsStepper> physics);
    PhysicsStepper* physics() const { return physics_.get(); }

private:
    friend class GameObject;
    friend class ObjectCopier;
    friend class SceneManager;

    GameObject& adoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> releaseRoot(GameObject& object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool unloading_ = false;
    // Before the roots: destroyed after them.
    std::unique_ptr<PhysicsStepper> physics_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
