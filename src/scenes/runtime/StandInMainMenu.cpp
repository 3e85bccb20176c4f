/*
 * Runs the first-run setup on creation; Play() records the chapter choice and then loads that
 * chapter's scene.
 */
#include "scenes/runtime/StandInMainMenu.h"

#include "platform/core/Engine.h"
#include "platform/prefs/SettingsStore.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

void StandInMainMenu::onCreate() { Vantrel_GameConstants::InitializeFirstRun(); }

void StandInMainMenu::Play() {
    // Both records of the choice are written before the load, so the new scene finds them set.
    engine::SettingsStore::active().setInt(PrefKeys::chapterIndex, chapter);
    Vantrel_GameConstants::setChapterSelected(chapter);
    engine().scenes().loadScene(ChapterTable::find(chapter)->sceneName);
}

} // namespace vantrel
