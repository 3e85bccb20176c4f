/*
 * Keeps one copy of a settings database beside the live file and answers from it, row by row or as
 * a whole. Reading shares one connection, opened on first use and held until release(). Refreshing
 * closes it before the copy is overwritten; restoring closes it once the copy has been read. The
 * reading functions turn a SqliteError into an empty result or a reason, while the two copying
 * functions let it through.
 */
#include "platform/prefs/SettingsBackup.h"

#include "platform/prefs/SettingsSchema.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/StoredRow.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

SettingsBackup::SettingsBackup(const fs::path& storeFile) : file_(storeFile.string() + ".backup") {}

// Defined here because the header only declares SqliteConnection, and unique_ptr needs the
// complete type to delete it.
SettingsBackup::~SettingsBackup() = default;

bool SettingsBackup::exists() const {
    std::error_code error;
    // The error_code overload returns false instead of throwing, so a status that cannot be read
    // counts as no backup.
    return fs::is_regular_file(file_, error);
}

// Opening creates a missing file, which is why goodCopy() and unusable() check exists() first.
SqliteConnection& SettingsBackup::connection() {
    if (!db_) {
        db_ = std::make_unique<SqliteConnection>(file_);
        // Reading must leave the copy's bytes as they are.
        db_->setCheckpointOnClose(false);
    }
    return *db_;
}

void SettingsBackup::release() { db_.reset(); }

std::optional<std::string> SettingsBackup::placeProblem() const {
    std::error_code error;
    const fs::file_type type = fs::status(file_, error).type();
    // A missing file is fine because the copy creates it. A status that cannot be read gives
    // another type and is reported as a problem.
    if (type == fs::file_type::not_found || type == fs::file_type::regular) {
        return std::nullopt;
    }
    return "it is not a regular file";
}

std::optional<SettingValue> SettingsBackup::goodCopy(std::string_view key) {
    if (!exists()) {
        return std::nullopt;
    }
    try {
        // In a version 1 copy the checksum column does not exist, so preparing fails and the
        // handler below answers with no copy.
        SqliteStatement query = connection().prepare(SettingsSchema::selectOne);
        query.bind(1, key);
        if (!query.step()) {
            return std::nullopt;
        }
        StoredRow row = StoredRow::read(key, query, 0, 1);
        if (!row.checksumHolds) {
            return std::nullopt;
        }
        return std::move(row.value);
    } catch (const SqliteError&) {
        // A backup that cannot answer simply has no good copy.
        return std::nullopt;
    }
}

std::optional<std::string> SettingsBackup::unusable() {
    if (!exists()) {
        return "there is no backup";
    }
    try {
        const SettingsSchema::Verdict verdict = SettingsSchema::examine(connection());
        // A version 1 backup is accepted: WithoutChecksums is neither Foreign nor Blank.
        if (verdict.kind == SettingsSchema::Kind::Foreign || verdict.kind == SettingsSchema::Kind::Blank) {
            return "the backup is unusable too: " + (verdict.reason.empty() ? "it is empty" : verdict.reason);
        }
        return std::nullopt;
    } catch (const SqliteError& error) {
        return std::string("the backup is unusable too: ") + error.what();
    }
}

void SettingsBackup::refreshFrom(SqliteConnection& source) {
    release();
    source.copyTo(file_);
}

void SettingsBackup::restoreTo(const fs::path& target) {
    SqliteConnection& backup = connection();
    backup.copyTo(target);
    release();
}

} // namespace engine
