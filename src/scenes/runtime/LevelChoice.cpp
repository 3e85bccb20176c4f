/*
 * Matches scene names against the chapter table, either to store a choice of chapter and level or
 * to list the chapters that the build contains. The store is written only after a match, so a
 * failed choice leaves the earlier one intact.
 */
#include "scenes/runtime/LevelChoice.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

namespace vantrel {

bool LevelChoice::choose(std::string_view sceneName, int level) {
    for (int chapter = 0; chapter < ChapterTable::count; ++chapter) {
        // Relies on the table having a row for every index below its count.
        const ChapterRow* row = ChapterTable::find(chapter);
        if (row->sceneName == sceneName) {
            engine::SettingsStore& store = engine::SettingsStore::active();
            store.setInt(PrefKeys::chapterIndex, chapter);
            store.setInt(PrefKeys::chapterSelected, chapter);
            row->setSelectedLevel(level);
            return true;
        }
    }
    return false;
}

std::vector<std::string> LevelChoice::chapterScenes(const engine::SceneManager& scenes) {
    std::vector<std::string> out;
    for (int chapter = 0; chapter < ChapterTable::count; ++chapter) {
        const std::string name(ChapterTable::find(chapter)->sceneName);
        // A negative index means the scene is not in the build list. Its chapter is left out, so a
        // position in the result need not equal the chapter's index.
        if (scenes.buildIndexOf(name) >= 0) {
            out.push_back(name);
        }
    }
    return out;
}

} // namespace vantrel
