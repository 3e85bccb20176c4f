/*
 * Owns a scene's object tree and searches it. Roots sit in roots_ and other objects in their
 * parent's child list, so passing on one unique_ptr moves a whole subtree. A new object is linked
 * to its parent and scene first, and then its active state is worked out. Searches visit an object
 * before its children.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PhysicsStepper.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying the unique_ptr members needs the full GameObject and
// PhysicsStepper types.
Scene::~Scene() = default;

void Scene::adoptPhysics(std::unique_ptr<PhysicsStepper> physics) {
    if (physics_) {
        throw std::logic_error("scene \"" + name_ + "\" already has its physics world");
    }
    physics_ = std::move(physics);
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // Stays valid after the move below, which transfers ownership but leaves the object in place
    // on the heap.
    GameObject& result = *object;
    if (parent != nullptr) {
        result.parent_ = parent;
        result.scene_ = parent->scene_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    result.refreshActiveInHierarchy();
    if (parent != nullptr ? parent->dying() : unloading_) {
        result.refuseBirth(parent != nullptr ? "\"" + parent->name() + "\" is being destroyed"
                                             : "scene \"" + name_ + "\" is being unloaded");
    }
    return result;
}

// The object must not be null. parent_ is cleared before the transform is told that its parent
// changed.
GameObject& Scene::adoptRoot(std::unique_ptr<GameObject> object) {
    GameObject& result = *object;
    result.parent_ = nullptr;
    result.transform().parentChanged();
    result.setSceneRecursive(*this);
    roots_.push_back(std::move(object));
    return result;
}

// Hands ownership to the caller; for an object that is not a root it returns null and changes
// nothing.
std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    // The slot is already empty, so erasing it destroys no object, and the other roots keep their
    // order.
    roots_.erase(it);
    return owned;
}

namespace {
GameObject* findDepthFirst(const std::vector<std::unique_ptr<GameObject>>& objects,
                           const std::function<bool(const GameObject&)>& match) {
    for (const auto& o : objects) {
        if (match(*o)) {
            return o.get();
        }
        // Descending before the next sibling means a match deep under the first root beats the
        // second root itself.
        if (GameObject* found = findDepthFirst(o->children(), match)) {
            return found;
        }
    }
    return nullptr;
}

void collectDepthFirst(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view tag,
                       std::vector<GameObject*>& out) {
    for (const auto& o : objects) {
        if (o->compareTag(tag)) {
            out.push_back(o.get());
        }
        // Descends below a match too, so nested tagged objects are listed, parents first.
        collectDepthFirst(o->children(), tag, out);
    }
}
} // namespace

GameObject* Scene::find(std::string_view name) const {
    return findDepthFirst(roots_, [name](const GameObject& o) { return o.name() == name; });
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    return findDepthFirst(roots_, [tag](const GameObject& o) { return o.compareTag(tag); });
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    collectDepthFirst(roots_, tag, out);
    return out;
}

} // namespace engine
