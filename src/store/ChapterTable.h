#pragma once

#include <optional>
#include <string_view>

namespace vantrel {

// The integer under "w": which of the seven chapters is chosen and played.
using ChapterIndex = int;

// The play rules that differ between chapters (the scene's content holds everything else).
struct ChapterRules {
    // The level-complete screen pays the fixed reward with both objectives set to 0.
    bool fixedReward = false;
    // How far a dead enemy's body moves up (down when negative).
    float bodyMove = 0;
    float bulletHoleScale = 0.1f;
    // The flying grenade's scale once it is on its way.
    float grenadeScale = 5;
};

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
    ChapterRules rules;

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
    // The chapter's rules; outside 0-6 those of no chapter (ChapterTable::otherRules).
    static const ChapterRules& rulesOf(ChapterIndex chapter);

    // What a damaged "w" plays by: no fixed reward, the body left where it fell, the large hole
    // and the large grenade.
    static constexpr ChapterRules otherRules{};

    ChapterTable() = delete;
};

} // namespace vantrel
