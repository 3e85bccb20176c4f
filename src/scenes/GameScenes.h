#pragma once

namespace engine {
class SceneManager;
}

namespace vantrel {

// The game's build list: every scene, in build order, with the builder that wires it.
class GameScenes {
public:
    static void addTo(engine::SceneManager& scenes);
};

} // namespace vantrel
