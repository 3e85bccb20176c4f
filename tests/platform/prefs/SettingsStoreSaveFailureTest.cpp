// A store whose disk stops taking writes while the game runs: nothing is thrown at the game, the
// player's latest values stay in memory, and they reach the file once the disk takes writes again.
#include "platform/core/LogCapture.h"
#include "platform/prefs/DiskRefusesWrites.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

using testing::DiskRefusesWrites;
using testing::TempFolder;

class SettingsStoreSaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = SettingsStore::openFile(file);
        store->setInt("coins", 100);
    }
    // What a fresh start of the game would read.
    std::unique_ptr<SettingsStore> reopen() {
        store.reset();
        return SettingsStore::openFile(file);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "settings.sqlite3";
    LogCapture log;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(SettingsStoreSaveFailureTest, AFailedCommitKeepsTheValueAndIsRetriedAtTheNextChange) {
    {
        DiskRefusesWrites full;
        EXPECT_NO_THROW(store->setInt("coins", 150));
        EXPECT_NO_THROW(store->setString("name", "Ada"));
    }
    EXPECT_EQ(store->getInt("coins"), 150) << "the game goes on with the value it set";
    EXPECT_EQ(store->getString("name"), "Ada");
    EXPECT_TRUE(store->saveFailing());
    EXPECT_NE(store->saveProblem().find(file.string()), std::string::npos) << store->saveProblem();
    EXPECT_NE(store->saveProblem().find("disk I/O error (File too large)"), std::string::npos) << store->saveProblem();
    EXPECT_EQ(log.count(LogLevel::Error), 1) << "the second failure has the same reason: said once";
    EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));

    store->setInt("level", 2);
    EXPECT_FALSE(store->saveFailing());
    EXPECT_EQ(store->saveProblem(), "");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "saved again"));

    const std::unique_ptr<SettingsStore> next = reopen();
    EXPECT_EQ(next->getInt("coins"), 150);
    EXPECT_EQ(next->getString("name"), "Ada");
    EXPECT_EQ(next->getInt("level"), 2);
}

TEST_F(SettingsStoreSaveFailureTest, QuittingSavesWhatTheDiskRefusedEarlier) {
    {
        DiskRefusesWrites full;
        store->setInt("coins", 7);
        EXPECT_FALSE(store->saveUnsaved()) << "the disk still refuses";
    }
    EXPECT_TRUE(store->saveFailing());
    EXPECT_TRUE(store->saveUnsaved());
    EXPECT_FALSE(store->saveFailing());
    EXPECT_EQ(reopen()->getInt("coins"), 7);
}

TEST_F(SettingsStoreSaveFailureTest, WhatIsNeverSavedIsLostAloneAndTheFileStaysUsable) {
    {
        DiskRefusesWrites full;
        store->setInt("coins", 9);
    }
    // The game dies before the disk comes back: the last saved value is what the next start finds.
    const std::unique_ptr<SettingsStore> next = reopen();
    EXPECT_EQ(next->getInt("coins"), 100);
    EXPECT_FALSE(log.contains(LogLevel::Error, "damaged")) << "a refused write leaves no damage behind";
}

} // namespace
} // namespace engine
