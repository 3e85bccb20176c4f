#pragma once

#include <optional>
#include <string_view>

namespace vantrel {

// The integer under "w": which of the seven chapters is chosen and played.
using ChapterIndex = int;

struct ChapterRow {
    using Getter = int (*)();
    using Setter = void (*)(int);

    std::string_view sceneName;
    std::string_view progressKey;
    std::string_view selectedLevelKey;
    std::string_view levelButtonScreen;
    std::string_view levelListName;
    // The chapter whose progress must reach ChapterTable::unlockProgress; none = the scene decides.
    std::optional<ChapterIndex> unlockedBy;

    // The Vantrel_GameConstants accessors of progressKey and selectedLevelKey.
    Getter getProgress;
    Setter setProgress;
    Getter getSelectedLevel;
    Setter setSelectedLevel;
};

// The one map from ChapterIndex to a chapter's scene, keys and screens. Chapters 1 to 3 count
// their progress under keys that do not match their scenes; saved progress depends on it.
class ChapterTable {
public:
    static constexpr int count = 7;
    static constexpr int unlockProgress = 7;

    // nullptr outside 0-6: the caller decides what an unknown chapter means.
    static const ChapterRow* find(ChapterIndex chapter);

    ChapterTable() = delete;
};

} // namespace vantrel
