#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <memory>
#include <optional>

namespace engine {

class CopyContext;
class GameObject;
class Scene;

// Copies an object with its whole subtree and every component's current state. References that
// pointed inside the original subtree point at the matching copies; others keep their target.
class ObjectCopier {
public:
    struct Placement {
        Vec3 position;
        Quat rotation;
    };
    // The copy goes among `scene`'s roots, or under `parent`, at `placement` in the world if
    // given (else at the original's local placement); its hooks run if it is active.
    static GameObject& copy(const GameObject& original, Scene& scene, GameObject* parent,
                            std::optional<Placement> placement = std::nullopt);

private:
    static std::unique_ptr<GameObject> copyTree(const GameObject& original, Scene& scene, CopyContext& context);
};

} // namespace engine
