#pragma once

#include "platform/prefs/MapSettingsStore.h"
#include "platform/prefs/SettingsBackup.h"
#include "platform/prefs/SettingsSchema.h"
#include "platform/prefs/SqliteConnection.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Preferences kept in a SQLite file: every value is loaded at open, and each changing write is its
// own committed transaction (WAL, synchronous=NORMAL: survives a killed process, and an OS crash
// cannot corrupt the file). Every row carries a checksum; a row that fails it is taken from the
// backup file when the backup holds a good copy.
class SqliteSettingsStore final : public MapSettingsStore {
public:
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file);

    // SQLite's own count of rows this store has written since it opened: lets a test see that a
    // write the store skipped never reached SQLite (whose page compare would hide it from the file).
    std::int64_t rowsWritten() const { return db_->rowsChanged(); }

    bool refreshBackup() override;

protected:
    void commit(std::string_view key, const SettingValue& value) override;

private:
    explicit SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)), backup_(file_) {}

    void attach();
    // Opens and loads the file; returns why it is damaged or foreign, or nothing when it is usable.
    std::optional<std::string> tryAttach();
    std::optional<std::string> tooShort() const;
    SettingsSchema::Verdict examine();
    std::optional<std::string> refusesWrites();
    void detach();
    void useWal();
    void loadRows();
    void repairFromBackup(std::vector<std::pair<std::string, std::string>> failed);
    bool restoreBackup();
    [[noreturn]] void failOpen(const std::string& reason) const;

    std::filesystem::path file_;
    SettingsBackup backup_;
    std::unique_ptr<SqliteConnection> db_;
    std::optional<SqliteStatement> upsert_; // declared after db_: finalized before it closes
    std::string backupProblem_;             // the last refresh's failure, reported once
    std::string restoreOutcome_;            // what became of a damaged file's settings
};

} // namespace engine
