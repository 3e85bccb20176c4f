#pragma once

#include "platform/core/SceneManager.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {

// The game's scenes as the build list (BuildList, scenes.json) names them, each with its content
// read and checked and the builder of its kind.
class GameScenes {
public:
    struct PreparedScene {
        std::string name;
        engine::SceneBuilder build;
    };
    // In build order.
    using Content = std::vector<PreparedScene>;

    // Reads and checks the build list and every content file it names, in the content folder
    // (engine::ContentFolder) or in `folder`. Throws ContentError naming the file, the field
    // and the value of the first bad one.
    static Content loadContent();
    static Content loadContent(const std::filesystem::path& folder);

    // Registers the scenes in build order: 0 "VantrelMainMenu", 1 "rainGame Scene" as shipped.
    static void addTo(engine::SceneManager& scenes, Content content);
    // loadContent(), then the above; throws ContentError like loadContent().
    static void addTo(engine::SceneManager& scenes);
};

} // namespace vantrel
