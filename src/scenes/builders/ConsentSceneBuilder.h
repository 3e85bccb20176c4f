#pragma once

#include "scenes/ConsentContent.h"

namespace engine {
class Scene;
}

namespace vantrel {

// The first scene of the build order: the consent dialog on its backdrop.
class ConsentSceneBuilder {
public:
    static void build(engine::Scene& scene, const ConsentContent& content);

    ConsentSceneBuilder() = delete;
};

} // namespace vantrel
