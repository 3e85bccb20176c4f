#pragma once

#include "scenes/ReservedSceneContent.h"

namespace engine {
class Scene;
}

namespace vantrel {

// A scene holding the second mode's build index until that mode arrives: its notice and a
// button back to "VantrelMainMenu", so a player who opens it is never stuck.
class ReservedSceneBuilder {
public:
    static constexpr const char* mainMenuScene = "VantrelMainMenu";

    static void build(engine::Scene& scene, const ReservedSceneContent& content);

    ReservedSceneBuilder() = delete;
};

} // namespace vantrel
