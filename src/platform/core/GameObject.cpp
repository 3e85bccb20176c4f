/*
 * Keeps the scene tree consistent while objects move, switch on and off, and die. Ownership passes
 * as a unique_ptr between a parent's child list and the scene's roots. Changes of active flag or
 * parent are reported to the lifecycle, which recomputes the inherited flags and runs the hooks.
 * dying_ bars an object from moves and its new components from hooks, and messages reach
 * behaviours through their message tables.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // This body runs before the members are destroyed, so the object and all its components have
    // expired before the first of them is freed.
    expire();
    for (const auto& c : components_) {
        c->expire();
    }
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // activeInHierarchy_ still holds the old value here. The lifecycle finds what changed by
    // comparing against it, so refreshing it first would suppress the hooks.
    engine().lifecycle().hierarchyChanged(*this);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return *o;
}

// Looks at direct children only; with duplicate names the first in sibling order wins.
GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// An object is not its own child, which is why setParent() tests for itself separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// Hands ownership to the caller, who must place the object again or it is freed. scene_ keeps its
// old value.
std::unique_ptr<GameObject> GameObject::detach() {
    if (parent_ == nullptr) {
        return scene_->releaseRoot(*this);
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    // Moved out before the erase: erasing the slot while it still owned this object would destroy
    // it in the middle of its own method.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    transform_.parentChanged();
    return owned;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPose) {
    // Silently refuses a move that changes nothing or would make a cycle, with the object owned by
    // its own descendant.
    if (newParent == parent_ || newParent == this || (newParent != nullptr && newParent->isChildOf(*this))) {
        return;
    }
    // Moved under a dying object it would be freed without its hooks; moved out of one, it would
    // live on with its hooks already run.
    if (dying_ || (newParent != nullptr && newParent->dying_)) {
        const GameObject& dying = dying_ ? *this : *newParent;
        Log::warning("\"" + name_ + "\" not moved: \"" + dying.name_ + "\" is being destroyed");
        return;
    }
    // The world pose is read before detaching, while it still reflects the old parent.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> owned = detach();
    if (newParent != nullptr) {
        parent_ = newParent;
        // The whole subtree takes the new parent's scene. A move to the roots stays in the current
        // scene.
        setSceneRecursive(*newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        scene_->adoptRoot(std::move(owned));
    }
    transform_.parentChanged();
    if (keepWorldPose) {
        transform_.setPosition(worldPosition);
        transform_.setRotation(worldRotation);
        // Local scale is world scale divided by the parent's: 6 under a parent of 2 becomes 3. An
        // axis where the parent's scale is 0 gets 0 instead of a division by zero.
        const Vec3 parentScale = newParent != nullptr ? newParent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    // Hooks may run from here, so this comes last, once parent, scene and transform agree.
    engine().lifecycle().hierarchyChanged(*this);
}

int GameObject::siblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) {
        return;
    }
    auto first = siblings.begin();
    // Rotating shifts only the objects between the two places and keeps their order. In A B C D,
    // moving D from 3 to 1 gives A D B C, and moving A from 0 to 2 gives B C A D.
    if (from > to) {
        std::rotate(first + to, first + from, first + from + 1);
    } else {
        std::rotate(first + from, first + from + 1, first + to + 1);
    }
}

void GameObject::setAsLastSibling() {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    setSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // Adopted even when the object is dying, so the reference addComponent() returns stays valid;
    // only the hooks are withheld. The owner must be set before any hook runs.
    Component& c = adopt(std::move(component));
    if (dying_) {
        Log::warning("component added to \"" + name_ + "\" stays off: the object is being destroyed");
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        engine().lifecycle().componentAttached(*b);
    }
}

Component& GameObject::adopt(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    return *components_.back();
}

// Recomputes flags from the top down without running hooks. The parent's own flag must already be
// right, as it is read and not recomputed.
void GameObject::refreshActiveInHierarchy() {
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (const auto& c : children_) {
        c->refreshActiveInHierarchy();
    }
}

// Each parent comes before its children, and siblings keep their order; activation and its hooks
// follow this order.
void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (const auto& c : children_) {
        c->collectSubtree(out);
    }
}

void GameObject::refuseBirth(const std::string& why) {
    Log::warning("\"" + name_ + "\" not created: " + why);
    std::vector<GameObject*> subtree;
    collectSubtree(subtree);
    for (GameObject* o : subtree) {
        o->dying_ = true;
    }
    // Switched off by a plain refresh instead of setActive(), so the lifecycle is not told and no
    // hook runs.
    activeSelf_ = false;
    refreshActiveInHierarchy();
}

void GameObject::expireSubtree() {
    expire();
    for (const auto& c : components_) {
        c->expire();
    }
    for (const auto& child : children_) {
        child->expireSubtree();
    }
}

void GameObject::setSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (const auto& c : children_) {
        c->setSceneRecursive(scene);
    }
}

void GameObject::deliver(std::string_view name, const std::any& argument) {
    // By index: a handler may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (b != nullptr && b->messageTable() != nullptr) {
            b->messageTable()->deliver(*b, name, argument);
        }
    }
}

void GameObject::sendMessage(std::string_view name, const std::any& argument) {
    if (activeInHierarchy_) {
        deliver(name, argument);
    }
}

// One check at the start is enough, since an object active in the hierarchy has active parents. A
// handler that switches a parent off during delivery does not stop the climb.
void GameObject::sendMessageUpwards(std::string_view name, const std::any& argument) {
    if (!activeInHierarchy_) {
        return;
    }
    // Objects are only freed at the end of the frame, so the chain stays valid during delivery.
    for (GameObject* o = this; o != nullptr; o = o->parent_) {
        o->deliver(name, argument);
    }
}

} // namespace engine
