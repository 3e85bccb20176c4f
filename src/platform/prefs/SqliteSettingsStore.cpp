#include "platform/prefs/SqliteSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/SettingsSchema.h"
#include "platform/prefs/SqliteError.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

void createFolderFor(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        throw StoreError("cannot create the folder " + folder.string() + " for the settings file " +
                         file.string() + ": " + error.message());
    }
}

std::string hexPrefix(std::span<const unsigned char> bytes) {
    constexpr std::size_t shown = 16;
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < shown; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return bytes.size() > shown ? text + "..." : text;
}

// A stored value as a setting, or (in problem) what it holds that cannot be one.
struct RowValue {
    std::optional<SettingValue> value;
    std::string problem;
};

RowValue rowValue(const SqliteStatement& row) {
    switch (row.columnType(1)) {
    case SqliteType::Integer: {
        const std::int64_t value = row.columnInt(1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return {std::nullopt, "the integer " + std::to_string(value) + ", outside the 32-bit range"};
        }
        return {SettingValue(static_cast<int>(value)), {}};
    }
    case SqliteType::Real: {
        const double value = row.columnReal(1);
        if (std::isfinite(value) && std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
            return {std::nullopt, "the real " + std::to_string(value) + ", outside the float range"};
        }
        return {SettingValue(static_cast<float>(value)), {}};
    }
    case SqliteType::Text: return {SettingValue(std::string(row.columnText(1))), {}};
    case SqliteType::Blob: {
        const std::span<const unsigned char> blob = row.columnBlob(1);
        return {std::nullopt, "a BLOB of " + std::to_string(blob.size()) + " bytes (" + hexPrefix(blob) + ")"};
    }
    case SqliteType::Null: break;
    }
    return {std::nullopt, "NULL"};
}

void bindValue(SqliteStatement& statement, int index, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        statement.bind(index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.bind(index, static_cast<double>(*real));
    } else {
        statement.bind(index, std::string_view(std::get<std::string>(value)));
    }
}

} // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file) {
    createFolderFor(file);
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(file));
    store->attach();
    return store;
}

void SqliteSettingsStore::attach() {
    const std::optional<std::string> damage = tryAttach();
    if (!damage) {
        return;
    }
    detach();
    const fs::path aside = DamagedFile::moveAside(file_);
    Log::error("settings file " + file_.string() + " is damaged or not ours (" + *damage + "); moved it to " +
               aside.string() + " and starting with empty settings");
    if (const std::optional<std::string> again = tryAttach()) {
        failOpen("still unusable after moving the old file aside: " + *again);
    }
}

std::optional<std::string> SqliteSettingsStore::tryAttach() {
    try {
        db_ = std::make_unique<SqliteConnection>(file_);
        db_->setCheckpointOnClose(false);
        if (db_->isReadOnly()) {
            failOpen("the file is read-only");
        }
        const SettingsSchema::Verdict verdict = SettingsSchema::examine(*db_);
        if (verdict.kind == SettingsSchema::Kind::Foreign) {
            return verdict.reason;
        }
        useWal();
        if (verdict.kind == SettingsSchema::Kind::Blank) {
            SettingsSchema::create(*db_);
        }
        loadRows();
        db_->setCheckpointOnClose(true);
        upsert_.emplace(db_->prepare(SettingsSchema::upsert));
        return std::nullopt;
    } catch (const SqliteError& error) {
        if (error.meansDamagedFile()) {
            return std::string(error.what());
        }
        failOpen(error.what());
    }
}

void SqliteSettingsStore::detach() {
    upsert_.reset();
    db_.reset();
    forgetAll();
}

void SqliteSettingsStore::useWal() {
    {
        SqliteStatement mode = db_->prepare("PRAGMA journal_mode = WAL");
        const std::string journal = mode.step() ? std::string(mode.columnText(0)) : std::string();
        if (journal != "wal") {
            failOpen("SQLite cannot use a write-ahead log for it (journal mode stays '" + journal + "')");
        }
    }
    // NORMAL in WAL mode: a commit has reached the OS when the setter returns, so killing the game
    // loses nothing, and the log keeps the file consistent through an OS crash (which may only drop
    // the last commits). FULL would add an fsync to every write on the main thread.
    db_->exec("PRAGMA synchronous = NORMAL");
}

void SqliteSettingsStore::loadRows() {
    SqliteStatement rows = db_->prepare(SettingsSchema::selectAll);
    while (rows.step()) {
        std::string key(rows.columnText(0));
        RowValue row = rowValue(rows);
        if (!row.value) {
            Log::warning("settings file " + file_.string() + ": key '" + key + "' holds " + row.problem +
                         ", which is not an int, float or string; ignoring it (the row stays in the file)");
            continue;
        }
        restore(std::move(key), std::move(*row.value));
    }
}

void SqliteSettingsStore::commit(std::string_view key, const SettingValue& value) {
    try {
        upsert_->reset();
        upsert_->bind(1, key);
        bindValue(*upsert_, 2, value);
        upsert_->step();
        upsert_->reset();
    } catch (const SqliteError& error) {
        upsert_->reset();
        throw StoreError("cannot save setting '" + std::string(key) + "' to " + file_.string() + ": " +
                         error.what());
    }
}

void SqliteSettingsStore::failOpen(const std::string& reason) const {
    throw StoreError("cannot open the settings file " + file_.string() + ": " + reason);
}

} // namespace engine
