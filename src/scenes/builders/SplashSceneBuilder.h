#pragma once

#include "scenes/SplashContent.h"

namespace engine {
class Scene;
}

namespace vantrel {

// The splash step: the game's name on its backdrop while Splash starts the services.
class SplashSceneBuilder {
public:
    static void build(engine::Scene& scene, const SplashContent& content);

    SplashSceneBuilder() = delete;
};

} // namespace vantrel
