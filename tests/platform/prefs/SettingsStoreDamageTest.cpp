// A file we cannot trust is set aside byte for byte, reported with both paths, and replaced.
#include "platform/core/LogCapture.h"
#include "platform/prefs/FileBytes.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::replaceBytes;
using testing::TempFolder;
using testing::writeBytes;

std::vector<fs::path> setAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The bytes of a healthy store holding a few keys, closed so everything is in the main file.
std::string realStoreBytes(const fs::path& scratch) {
    fs::remove_all(scratch);
    const fs::path file = scratch / "real.sqlite3";
    {
        std::unique_ptr<SettingsStore> store = SettingsStore::openFile(file);
        store->setInt("alpha", 1);
        store->setString("bravo", std::string(3000, 'b'));
        store->setFloat("charlie", 0.25f);
    }
    return readBytes(file);
}

std::string patched(std::string bytes, std::string_view from, std::string_view to, int limit) {
    if (replaceBytes(bytes, from, to, limit) == 0) {
        ADD_FAILURE() << "pattern '" << from << "' not found in the real store";
    }
    return bytes;
}

struct Damage {
    const char* name;
    std::function<std::string(std::string real)> bytes;
};

class SettingsStoreDamageTest : public ::testing::TestWithParam<Damage> {
protected:
    TempFolder folder;
    fs::path file = folder / "settings.sqlite3";
    LogCapture log;
};

TEST_P(SettingsStoreDamageTest, IsSetAsideReportedAndReplaced) {
    const std::string damaged = GetParam().bytes(realStoreBytes(folder / "scratch"));
    writeBytes(file, damaged);

    std::unique_ptr<SettingsStore> store = SettingsStore::openFile(file);

    const std::vector<fs::path> aside = setAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), damaged) << "the set-aside file must keep the original bytes";
    ASSERT_EQ(log.count(LogLevel::Error), 1);
    const std::string& line = log.lines().back().text;
    EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

    EXPECT_FALSE(store->hasKey("alpha"));
    store->setInt("alpha", 7);
    store.reset();
    log.clear();
    EXPECT_EQ(SettingsStore::openFile(file)->getInt("alpha"), 7) << "the fresh store is a working one";
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsStoreDamageTest,
    ::testing::Values(
        Damage{"GarbageBytes", [](std::string) { return std::string(5000, '\x5a'); }},
        Damage{"TextThatIsNotADatabase", [](std::string) { return std::string("{\"coins\": 250}\n"); }},
        Damage{"TruncatedAfterTheFirstPage", [](std::string real) { return real.substr(0, 4096 + 1000); }},
        Damage{"TruncatedInsideTheHeader", [](std::string real) { return real.substr(0, 60); }},
        // Same-length renames keep every page valid: a healthy database of some other program.
        Damage{"ForeignDatabaseWithOtherTables",
               [](std::string real) {
                   std::string bytes = patched(std::move(real), "settings", "scorings", 99);
                   return bytes.replace(68, 4, 4, '\0'); // the application id
               }},
        Damage{"OurTableWithOtherColumns",
               [](std::string real) { return patched(std::move(real), "value,", "worth,", 1); }},
        // A header asking for a newer SQLite: to write the file (offset 18), or to read its
        // schema (the schema format at offsets 44-47). Found by fuzzing the opener.
        Damage{"WriteFormatFromTheFuture", [](std::string real) { return real.replace(18, 1, 1, '\xff'); }},
        Damage{"SchemaFormatFromTheFuture", [](std::string real) { return real.replace(47, 1, 1, '\x09'); }},
        // Renaming a key in the table but not in its index: only the integrity check notices.
        Damage{"IndexDisagreesWithTable",
               [](std::string real) { return patched(std::move(real), "alpha", "alphz", 1); }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return param.param.name; });

TEST(SettingsStoreDamageCompanionTest, WalAndShmMoveAlongWithTheFile) {
    TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    LogCapture log;
    writeBytes(file, std::string(5000, '\x5a'));
    writeBytes(file.string() + "-wal", std::string(700, 'w'));
    writeBytes(file.string() + "-shm", std::string(900, 's'));

    SettingsStore::openFile(file);

    const std::vector<fs::path> aside = setAside(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0].string() + "-wal"), std::string(700, 'w'));
    // SQLite may rebuild the shared-memory index while it looks; it only has to travel along.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
}

TEST(SettingsStoreDamageCompanionTest, ASecondDamagedFileNeverOverwritesTheFirst) {
    TempFolder folder;
    const fs::path file = folder / "settings.sqlite3";
    LogCapture log;
    writeBytes(file, "first damaged file");
    SettingsStore::openFile(file);
    writeBytes(file, "second damaged file");
    SettingsStore::openFile(file);

    std::vector<std::string> contents;
    for (const fs::path& aside : setAside(folder.path())) {
        contents.push_back(readBytes(aside));
    }
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

} // namespace
} // namespace engine
