#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneManager;
}

namespace vantrel {

// A chapter's level chosen as the chapter map leaves it in the store, for tools that start a
// level directly (the autopilot, recorded runs).
class LevelChoice {
public:
    static constexpr int levelsPerChapter = 10;

    // False when `sceneName` is no chapter's scene.
    static bool choose(std::string_view sceneName, int level);
    // The chapter scenes of the build list, in chapter order.
    static std::vector<std::string> chapterScenes(const engine::SceneManager& scenes);

    LevelChoice() = delete;
};

} // namespace vantrel
