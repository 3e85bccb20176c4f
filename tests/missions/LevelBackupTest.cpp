// A completed level is the moment the store's backup is refreshed: a file damaged later is restored
// with the rewards of every level finished before it.
#include "missions/ChapterSceneFixture.h"

#include "platform/core/LogCapture.h"
#include "platform/prefs/FileBytes.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/prefs/TempFolder.h"
#include "store/ChapterTable.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

// Swaps the fixture's store for one backed by a file in a temporary folder, so that the backup
// beside it can be inspected and the file damaged.
class LevelBackup : public ChapterSceneFixture {
protected:
    void SetUp() override {
        ChapterSceneFixture::SetUp();
        store = engine::SettingsStore::openFile(file);
        engine::SettingsStore::setActive(store.get());
    }
    void TearDown() override {
        // The active store is set by plain pointer, so raw() goes back in before the file store is
        // destroyed.
        engine::SettingsStore::setActive(&raw());
        store.reset();
        ChapterSceneFixture::TearDown();
    }

    // Declared before `file` and `store`: `file` is built from it, and members are destroyed in
    // reverse order, so the store goes before the folder.
    engine::testing::TempFolder folder;
    std::filesystem::path file = folder / "settings.sqlite3";
    std::unique_ptr<engine::SettingsStore> store;
};

TEST_F(LevelBackup, ACompletedLevelRefreshesTheBackup) {
    stageSlots = {1};
    store->setInt("Cash", 100);
    choose(0, 3);
    loadChapter();
    run(1.0f);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".backup")) << "nothing before the level is won";
    scene.manager->LevelCompleteFunction();
    run(ForestLevelManagerScript::completePanelDelaySeconds + frame);
    const int coinsAfterTheLevel = coins();
    // The total must differ from the 100 stored at the start, or the restored value could not be
    // told from an older one.
    ASSERT_GT(coinsAfterTheLevel, 100);
    // The store is taken out of use and closed first, so nothing of it is open when the file is
    // overwritten.
    engine::SettingsStore::setActive(&raw());
    store.reset();

    engine::testing::writeBytes(file, std::string(5000, 'x'));
    // Set up before the file is reopened, so that the error logged during the restore is counted.
    engine::LogCapture log;
    store = engine::SettingsStore::openFile(file);
    EXPECT_EQ(store->getInt("Cash"), coinsAfterTheLevel);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

} // namespace
} // namespace vantrel::testing
