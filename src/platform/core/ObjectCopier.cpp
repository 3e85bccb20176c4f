/*
 * Clones an object tree and brings the clone to life in a scene. The recursive step builds a
 * detached tree and tells the context which copy belongs to which original; the public entry point
 * then resolves references, hands the tree to its new owner, places it and activates it. That
 * order matters: hooks must not run before references, parent and position are settled.
 */
#include "platform/core/ObjectCopier.h"

#include "platform/core/CopyContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace engine {

std::unique_ptr<GameObject> ObjectCopier::copyTree(const GameObject& original, Scene& scene, CopyContext& context) {
    auto copy = std::make_unique<GameObject>(scene, original.name_);
    context.mapCopy(original, *copy);
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.setLocalPosition(original.transform_.localPosition());
    copy->transform_.setLocalRotation(original.transform_.localRotation());
    copy->transform_.setLocalScale(original.transform_.localScale());
    for (const auto& component : original.components_) {
        // Cloning sits between begin and end so the context can tell which references belong to
        // this component.
        context.beginComponent(*component);
        std::unique_ptr<Component> c = component->clone();
        context.endComponent(*c);
        context.mapCopy(*component, *c);
        copy->adopt(std::move(c));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<GameObject> childCopy = copyTree(*child, scene, context);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& ObjectCopier::copy(const GameObject& original, Scene& scene, GameObject* parent,
                               std::optional<Placement> placement) {
    std::unique_ptr<GameObject> root;
    {
        CopyContext context;
        root = copyTree(original, scene, context);
        // Waits for the whole tree, since a component may refer to an object copied later, such as
        // a younger sibling.
        context.resolve();
    }
    GameObject& result = *root;
    if (parent != nullptr) {
        result.parent_ = parent;
        result.transform().parentChanged();
        result.setSceneRecursive(*parent->scene_);
        parent->children_.push_back(std::move(root));
    } else {
        scene.adoptRoot(std::move(root));
    }
    // A world placement depends on the parent chain, so it is set after attaching.
    if (placement) {
        result.transform().setPositionAndRotation(placement->position, placement->rotation);
    }
    result.refreshActiveInHierarchy();
    if (parent != nullptr ? parent->dying_ : scene.unloading()) {
        result.refuseBirth(parent != nullptr ? "\"" + parent->name_ + "\" is being destroyed"
                                             : "scene \"" + scene.name() + "\" is being unloaded");
        return result;
    }
    scene.engine().lifecycle().activateTree(result);
    return result;
}

} // namespace engine
