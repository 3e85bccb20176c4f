#pragma once

#include "scenes/ChapterMapContent.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class Vantrel_ChapterSelectionScript;

// The chapter map, built under `parent` (a panel root of the main menu's canvas): the scrolling
// list of the seven chapters, each chapter's level-button screen with its play button, the
// loading overlay and the notice for a chapter this build lacks. The back button hides `parent`.
// Objects: "ChapterMapScreen" (the behaviour) / "ChapterList" (the scroll view) / "Content" /
// "Chapter<i>", "LevelScreens" / "Chapter<i>Levels" / "Level<j>" / "Button", "LoadingImage".
class ChapterMapBuilder {
public:
    static Vantrel_ChapterSelectionScript& build(engine::GameObject& parent, const ChapterMapContent& content);

    ChapterMapBuilder() = delete;

private:
    static void chapterList(engine::GameObject& screen, Vantrel_ChapterSelectionScript& map,
                            const ChapterMapContent& content);
    static engine::GameObject& chapterEntry(engine::GameObject& list, int chapter, engine::Vec2 at,
                                            const ChapterMapContent& content);
    static void loadingOverlay(engine::GameObject& screen, Vantrel_ChapterSelectionScript& map,
                               const ChapterMapContent& content);
    static void notBuiltNotice(engine::GameObject& screen, Vantrel_ChapterSelectionScript& map,
                               const ChapterMapContent& content);
};

} // namespace vantrel
