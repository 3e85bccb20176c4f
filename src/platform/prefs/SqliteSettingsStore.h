#pragma once

#include "platform/prefs/MapSettingsStore.h"
#include "platform/prefs/SqliteConnection.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Preferences kept in a SQLite file: every value is loaded at open, and each changing write is its
// own committed transaction (WAL, synchronous=NORMAL: survives a killed process, and an OS crash
// cannot corrupt the file).
class SqliteSettingsStore final : public MapSettingsStore {
public:
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& file);

    // SQLite's own count of rows this store has written since it opened: lets a test see that a
    // write the store skipped never reached SQLite (whose page compare would hide it from the file).
    std::int64_t rowsWritten() const { return db_->rowsChanged(); }

protected:
    void commit(std::string_view key, const SettingValue& value) override;

private:
    explicit SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

    void attach();
    // Opens and loads the file; returns why it is damaged or foreign, or nothing when it is usable.
    std::optional<std::string> tryAttach();
    void detach();
    void useWal();
    void loadRows();
    [[noreturn]] void failOpen(const std::string& reason) const;

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> db_;
    std::optional<SqliteStatement> upsert_; // declared after db_: finalized before it closes
};

} // namespace engine
