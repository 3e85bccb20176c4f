/*
 * Reads the stored mode and that mode's own stored level, then switches on the matching scene
 * objects. The two modes differ only in the list, setting and caption they pass to showLevel.
 */
#include "sniper/GameplayManager.h"

#include "platform/core/Log.h"
#include "store/GameConstants.h"

#include <string>

namespace vantrel {

namespace {
using Store = GameConstants;
} // namespace

void GameplayManager::onStart() {
    const int mode = Store::modeSelected;
    // The group is chosen apart from the level, so a mode other than 0 or 1 can show its group but
    // no level.
    if (mode >= 0 && mode < static_cast<int>(LevelTypes.size()) && LevelTypes[static_cast<std::size_t>(mode)]) {
        LevelTypes[static_cast<std::size_t>(mode)]->setActive(true);
    }
    if (mode == 0) {
        showLevel(SniperLevels, Store::getSniperLevelSelected(), "SniperLevelSelected", "Sniper Level: ");
    } else if (mode == 1) {
        showLevel(AssaultLevels, Store::getAssaultLevelSelected(), "AssaultLevelSelected", "Assault Level: ");
    }
}

void GameplayManager::showLevel(const std::vector<engine::Ref<engine::GameObject>>& levels, int level, const char* key,
                                const char* caption) {
    // An empty slot is refused like an index out of range, so the caption never names a level that
    // was not switched on.
    if (level < 0 || level >= static_cast<int>(levels.size()) || !levels[static_cast<std::size_t>(level)]) {
        engine::Log::warning(std::string("GameplayManager: the stored \"") + key + "\" is " + std::to_string(level) +
                             ", and the scene has levels 0 to " + std::to_string(static_cast<int>(levels.size()) - 1));
        return;
    }
    levels[static_cast<std::size_t>(level)]->setActive(true);
    if (LevelText) {
        LevelText->setText(caption + std::to_string(level + 1));
    }
}

} // namespace vantrel
