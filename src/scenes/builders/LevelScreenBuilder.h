#pragma once

#include "platform/core/Ref.h"
#include "scenes/ChapterMapContent.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class Vantrel_ChapterSelectionScript;

// One chapter's panel of the chapter map: its title, its ten level entries (a highlight behind a
// lock, and the level's button over both, hidden until the chapter reaches it) with the
// chapter's level-button screen, and the play button. The panel starts hidden.
class LevelScreenBuilder {
public:
    static engine::GameObject& build(engine::GameObject& parent, int chapter, Vantrel_ChapterSelectionScript& map,
                                     engine::Ref<engine::GameObject> loadingOverlay, const ChapterMapContent& content);

    LevelScreenBuilder() = delete;
};

} // namespace vantrel
