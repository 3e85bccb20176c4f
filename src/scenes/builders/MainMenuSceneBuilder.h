#pragma once

#include "scenes/MainMenuContent.h"

namespace engine {
class Scene;
}

namespace vantrel {

// The stand-in "VantrelMainMenu": a title, the coin balance and a play button.
class MainMenuSceneBuilder {
public:
    static void build(engine::Scene& scene, const MainMenuContent& content);

    MainMenuSceneBuilder() = delete;
};

} // namespace vantrel
