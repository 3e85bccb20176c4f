#pragma once

#include "platform/prefs/SettingValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SqliteConnection;

// The one backup of a settings file, beside it as "<file>.backup": a whole copy made with SQLite's
// backup API at a clean quit and after each completed level. A row of the live file that fails its
// checksum is taken from here when the copy's own checksum holds; a live file too damaged to open
// is replaced by it.
class SettingsBackup {
public:
    explicit SettingsBackup(const std::filesystem::path& storeFile);
    ~SettingsBackup();
    SettingsBackup(const SettingsBackup&) = delete;
    SettingsBackup& operator=(const SettingsBackup&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool exists() const;

    // The key's value in the backup when its row is there, passes its checksum and is a setting.
    std::optional<SettingValue> goodCopy(std::string_view key);
    // Why the backup cannot stand in for the whole file; nothing when it can.
    std::optional<std::string> unusable();

    // Why the backup's place cannot take a copy (a FIFO, a device, a folder): SQLite would block
    // on a FIFO for ever. Nothing when it can.
    std::optional<std::string> placeProblem() const;
    // Closes the backup after reading from it.
    void release();

    // Copies `source` over the backup (one transaction in the backup file: a kill leaves the old
    // copy or the new one). Throws SqliteError.
    void refreshFrom(SqliteConnection& source);
    // Copies the backup over `target`, a file that is not open. Throws SqliteError.
    void restoreTo(const std::filesystem::path& target);

private:
    SqliteConnection& connection();

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> db_; // opened for reading on first use
};

} // namespace engine
