#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Scene;

// A scene object: a named, tagged node of the scene tree with a transform and components. Its
// scene owns it (root objects) or its parent does (children); it owns its components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Own flag, and whether this object and all its parents are on.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject& root();
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    GameObject* findChild(std::string_view name) const;
    // Moves this object under `parent` (nullptr: to the scene's roots). With `keepWorldPose` the
    // object stays where it is in the world; otherwise its local values are kept.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent in turn.
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Named messages: every behaviour of this object (sendMessage) or of this object and each of
    // its parents (sendMessageUpwards) that answers `name` is called, enabled or not. No receiver
    // is not an error. Inactive objects receive nothing.
    void sendMessage(std::string_view name, const std::any& argument = {});
    void sendMessageUpwards(std::string_view name, const std::any& argument = {});

    bool destroyRequested() const { return destroyRequested_; }
    // Its destruction is under way (its hooks are running or have run), or it was refused at
    // birth: nothing is switched on, added, started or moved in or out of it any more.
    bool dying() const { return dying_; }

private:
    friend class Engine;
    friend class Lifecycle;
    friend class SceneManager;
    friend class Scene;
    friend class ObjectCopier;
    friend class DestroyQueue;

    template <class T>
    static std::unique_ptr<Component> cloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    template <class T>
    static inline const Component::Kind kindOf{&GameObject::cloneAs<T>, sizeof(T), Component::nextKindIndex()};
    // `c` as a T, or nullptr. A class's answer for each kind of component is worked out once (a
    // dynamic_cast) and then looked up: finding components by type is the engine's commonest query.
    template <class T>
    static T* as(Component* c);
    void attach(std::unique_ptr<Component> component);
    // Adopts a component without running its lifecycle (copies, scene building).
    Component& adopt(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void collectSubtree(std::vector<GameObject*>& out);
    // Made where nothing may be made (under a dying object, in a scene being unloaded): it
    // stays switched off and is freed with its surroundings.
    void refuseBirth(const std::string& why);
    // Ends the life tokens of the subtree and its components, ahead of freeing it.
    void expireSubtree();
    void setSceneRecursive(Scene& scene);
    std::unique_ptr<GameObject> detach();
    void deliver(std::string_view name, const std::any& argument);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool dying_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    static_cast<Component&>(result).kind_ = &GameObject::kindOf<T>;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        Behaviour& b = result;
        b.hooks_ = Behaviour::hooksOf<T>();
        b.messages_ = messageTableOf<T>();
    }
    attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::as(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>) {
        const Component::Kind* kind = c->kind_;
        if (kind == nullptr || kind->index == 0) {
            return dynamic_cast<T*>(c);
        }
        static std::vector<std::int8_t> isA;  // by kind index: -1 not known yet, 0 no, 1 yes
        if (kind->index >= isA.size()) {
            isA.resize(kind->index + 1, -1);
        }
        std::int8_t& known = isA[kind->index];
        if (known < 0) {
            known = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
        }
        return known != 0 ? static_cast<T*>(c) : nullptr;
    } else {
        // An interface beside Component (a listener, a hit handler): a cross cast.
        return dynamic_cast<T*>(c);
    }
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = as<T>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = as<T>(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& c : components_) {
        if (auto* t = as<T>(c.get())) {
            out.push_back(t);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->getComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

} // namespace engine
