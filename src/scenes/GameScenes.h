#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/EffectPresets.h"
#include "scenes/MainMenuContent.h"

namespace engine {
class SceneManager;
}

namespace vantrel {

// The game's build list: every scene, in build order, with the builder that wires it.
class GameScenes {
public:
    static constexpr const char* mainMenuScene = "VantrelMainMenu";
    static constexpr const char* rainChapterFile = "rainGame.json";
    static constexpr const char* mainMenuFile = "mainMenu.json";

    struct Content {
        MainMenuContent mainMenu;
        ChapterContent rain;
        EffectPresets effects;
    };

    // Reads and checks every content file in the content folder (engine::ContentFolder).
    // Throws ContentError naming the file, the field and the value of the first bad one.
    static Content loadContent();

    // Registers the scenes with their content: 0 "VantrelMainMenu", 1 "rainGame Scene".
    static void addTo(engine::SceneManager& scenes, Content content);
    // loadContent(), then the above; throws ContentError like loadContent().
    static void addTo(engine::SceneManager& scenes);
};

} // namespace vantrel
