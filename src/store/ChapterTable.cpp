/*
 * Holds one constant row per chapter, joining its scene, keys, screens, play rules and progress
 * accessors. A lookup is a range check followed by plain indexing, and rulesOf builds on find to
 * supply default rules where find has no row.
 */
#include "store/ChapterTable.h"

#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <array>
#include <cstddef>

namespace vantrel {

namespace {

using G = Vantrel_GameConstants;
namespace K = PrefKeys;

// A row's position is its ChapterIndex, so reordering rows would make a saved "w" open another
// chapter. Each row's accessors must match the two keys it names. The number before the rules is
// the chapter that unlocks it: row 3 waits for chapter 0's progress to reach 7. A missing row
// would still compile and leave null accessors at the end.
constexpr std::array<ChapterRow, ChapterTable::count> rows{{
    {"rainGame Scene", K::rainLevel, K::rainLevelSelected, "Van_trel_RainLevel",
     "level_contentsch1", std::nullopt, {true, 0.5f, 0.1f, 5}, &G::getRainLevel, &G::setRainLevel,
     &G::getRainLevelSelected, &G::setRainLevelSelected},
    {"snowGame Scene", K::desertLevel, K::desertLevelSelected, "vantrel_DesertLevelSelection",
     "level_contentsch2", std::nullopt, {true, 0.5f, 0.1f, 5}, &G::getDesertLevel, &G::setDesertLevel,
     &G::getDesertLevelSelected, &G::setDesertLevelSelected},
    {"Forest Game Scene", K::snowLevel, K::snowLevelSelected, "Vantrel_SnowLevelSelectionScript",
     "level_contentsch3", std::nullopt, {true, 0.5f, 0.1f, 5}, &G::getSnowLevel, &G::setSnowLevel,
     &G::getSnowLevelSelected, &G::setSnowLevelSelected},
    {"desertGame Scene", K::cityLevel, K::cityLevelSelected, "vantrel_CityLevelScript",
     "level_contentsch4", 0, {false, -0.3f, 0.02f, 1}, &G::getCityLevel, &G::setCityLevel, &G::getCityLevelSelected,
     &G::setCityLevelSelected},
    {"Scifi Game Scene", K::scifiLevel, K::scifiLevelSelected, "vantrel_sificscene",
     "level_contentsch5", 1, {false, 0.2f, 0.02f, 1}, &G::getScifiLevel, &G::setScifiLevel, &G::getscifiLevelSelected,
     &G::setscifiLevelSelected},
    {"TDM_Mode", K::tdmLevel, K::tdmLevelSelected, "Vantrol_TDM", "level_contentsch6", 2, {false, 0.4f, 0.02f, 1},
     &G::getTDMLevel, &G::setTDMLevel, &G::getTDMLevelSelected, &G::setTDMLevelSelected},
    {"TDM Game Scene", K::tdmNewLevel, K::tdmNewLevelSelected, "new_tdm", "level_contentsch7", 4, {false, 0, 0.1f, 1},
     &G::getnewTDMLevel, &G::setnewTDMLevel, &G::getTDMnewLevelSelected,
     &G::setTDMnewLevelSelected},
}};

} // namespace

// Either way the reference is to static data, so it stays valid for callers that keep it.
const ChapterRules& ChapterTable::rulesOf(ChapterIndex chapter) {
    const ChapterRow* row = find(chapter);
    return row != nullptr ? row->rules : otherRules;
}

const ChapterRow* ChapterTable::find(ChapterIndex chapter) {
    if (chapter < 0 || chapter >= count) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(chapter)];
}

} // namespace vantrel
