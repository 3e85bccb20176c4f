// A write that has returned is on disk, even if the game is killed the next instant.
#include "platform/prefs/SettingsStore.h"
#include "platform/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int writesPerLife = 20;

std::string slot(int life, int write) { return "life " + std::to_string(life) + " slot " + std::to_string(write); }

// Runs in the forked child: no gtest code here, and no way out but the kill.
[[noreturn]] void writeThenDie(const std::filesystem::path& file, int life) {
    try {
        std::unique_ptr<SettingsStore> store = SettingsStore::openFile(file);
        for (int write = 0; write < writesPerLife; ++write) {
            store->setInt(slot(life, write), life * 1000 + write);
            store->setInt("coins", life * 1000 + write);
        }
        store->setString("last words", "life " + std::to_string(life));
        raise(SIGKILL);
    } catch (...) {
    }
    _exit(3);
}

TEST(SettingsStoreKillTest, WritesSurviveSigkillRightAfterTheSetterReturns) {
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "settings.sqlite3";
    // Each life starts from the log its killed predecessor left behind.
    for (int life = 1; life <= 3; ++life) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            writeThenDie(file, life);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed before its kill";

        std::unique_ptr<SettingsStore> store = SettingsStore::openFile(file);
        for (int past = 1; past <= life; ++past) {
            for (int write = 0; write < writesPerLife; ++write) {
                EXPECT_EQ(store->getInt(slot(past, write)), past * 1000 + write) << slot(past, write);
            }
        }
        EXPECT_EQ(store->getInt("coins"), life * 1000 + writesPerLife - 1);
        EXPECT_EQ(store->getString("last words"), "life " + std::to_string(life));
    }
}

} // namespace
} // namespace engine
