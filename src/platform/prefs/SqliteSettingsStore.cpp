#include "platform/prefs/SqliteSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/RowChecksum.h"
#include "platform/prefs/SettingsSchema.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/StorePlace.h"
#include "platform/prefs/StoredRow.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// SQLite writes whole pages of at least 512 bytes: anything shorter that is not empty was cut.
constexpr std::uintmax_t smallestDatabase = 512;

void bindValue(SqliteStatement& statement, int index, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        statement.bind(index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.bind(index, static_cast<double>(*real));
    } else {
        statement.bind(index, std::string_view(std::get<std::string>(value)));
    }
}

void put(SettingsStore& store, std::string_view key, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.setInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.setFloat(key, *real);
    } else {
        store.setString(key, std::get<std::string>(value));
    }
}

std::string shownValue(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    if (const float* real = std::get_if<float>(&value)) {
        return std::to_string(*real);
    }
    const std::string& text = std::get<std::string>(value);
    return "\"" + (text.size() > 80 ? text.substr(0, 80) + "..." : text) + "\"";
}

} // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const fs::path& file) {
    StorePlace::prepare(file);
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
    const bool restored = restoreBackup();
    Log::error("settings file " + file_.string() + " is damaged or not ours (" + *damage + "); moved it to " +
               aside.string() + " and " + restoreOutcome_);
    std::optional<std::string> again = tryAttach();
    if (again && restored) {
        // Checked before it was copied, so this should not happen; but a backup must never be
        // what keeps the game from starting.
        detach();
        const fs::path copyAside = DamagedFile::moveAside(file_);
        Log::error("the copy of the backup in " + file_.string() + " is unusable too (" + *again + "); moved it to " +
                   copyAside.string() + " and starting with empty settings");
        again = tryAttach();
    }
    if (again) {
        failOpen("still unusable after moving the old file aside: " + *again);
    }
}

// With the damaged file out of the way: the backup's copy when there is a usable one, else nothing
// (SQLite then lays out a new file). restoreOutcome_ says which, for the message.
bool SqliteSettingsStore::restoreBackup() {
    if (!backup_.exists()) {
        restoreOutcome_ = "starting with empty settings";
        return false;
    }
    if (const std::optional<std::string> problem = backup_.unusable()) {
        backup_.release();
        restoreOutcome_ = "starting with empty settings (" + *problem + ")";
        return false;
    }
    try {
        backup_.restoreTo(file_);
        restoreOutcome_ = "restored the settings of the backup " + backup_.file().string() +
                          " (the changes since it was made are lost)";
        return true;
    } catch (const SqliteError& error) {
        backup_.release();
        std::error_code ignored;
        fs::remove(file_, ignored);
        restoreOutcome_ = "starting with empty settings (the backup " + backup_.file().string() +
                          " could not be copied: " + error.what() + ")";
        return false;
    }
}

std::optional<std::string> SqliteSettingsStore::tooShort() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file_, error);
    if (error || size >= smallestDatabase) {
        return std::nullopt;
    }
    if (size > 0) {
        return "the file is only " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
               " long, too short to be a database";
    }
    // Empty is how a new store starts, and a young one may still keep everything in its log; but
    // with no log and a backup beside it, the file once held settings and lost them.
    const std::uintmax_t log = fs::file_size(file_.string() + "-wal", error);
    if ((error || log == 0) && backup_.exists()) {
        return "the file is empty, but a backup of its settings exists";
    }
    return std::nullopt;
}

std::optional<std::string> SqliteSettingsStore::tryAttach() {
    if (std::optional<std::string> cut = tooShort()) {
        return cut;
    }
    try {
        db_ = std::make_unique<SqliteConnection>(file_);
        db_->setCheckpointOnClose(false);
        if (db_->isReadOnly()) {
            failOpen("the file is read-only: make it writable or choose another folder with --data-dir");
        }
        const SettingsSchema::Verdict verdict = examine();
        if (verdict.kind == SettingsSchema::Kind::Foreign) {
            return verdict.reason;
        }
        useWal();
        if (std::optional<std::string> locked = refusesWrites()) {
            return locked;
        }
        if (verdict.kind == SettingsSchema::Kind::Blank) {
            SettingsSchema::create(*db_);
        } else if (verdict.kind == SettingsSchema::Kind::WithoutChecksums) {
            SettingsSchema::addChecksums(*db_);
            Log::debug("settings file " + file_.string() + ": added a checksum to every row");
        }
        upsert_.emplace(db_->prepare(SettingsSchema::upsert));
        loadRows();
        db_->setCheckpointOnClose(true);
        return std::nullopt;
    } catch (const SqliteError& error) {
        if (error.meansDamagedFile()) {
            return std::string(error.what());
        }
        failOpen(error.what());
    }
}

// Our queries here are fixed and valid: a plain SQL error while they read the file ("unsupported
// file format", a schema that does not parse) can only come from its bytes.
SettingsSchema::Verdict SqliteSettingsStore::examine() {
    try {
        return SettingsSchema::examine(*db_);
    } catch (const SqliteError& error) {
        if (error.meansSqlError()) {
            return {SettingsSchema::Kind::Foreign, std::string("its layout cannot be read: ") + error.what()};
        }
        throw;
    }
}

// The folder and the file are writable (StorePlace checked), so SQLite refusing a write lock here
// means the file's header asks for a newer SQLite to write it: damage, or not a file of ours.
// The probe rewrites the layout version with its own value and rolls back: page 1 is touched, the
// file is not.
std::optional<std::string> SqliteSettingsStore::refusesWrites() {
    const std::string probe = "BEGIN IMMEDIATE; PRAGMA user_version = " +
                              std::to_string(db_->queryInt("PRAGMA user_version")) + "; ROLLBACK";
    try {
        db_->exec(probe.c_str());
        return std::nullopt;
    } catch (const SqliteError& error) {
        try {
            db_->exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Nothing was left open.
        }
        if (error.meansReadOnlyFormat()) {
            return std::string("its header forbids writing to it: ") + error.what();
        }
        throw;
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
    std::vector<std::pair<std::string, std::string>> failed; // key, the stored value as shown
    {
        SqliteStatement rows = db_->prepare(SettingsSchema::selectAll);
        while (rows.step()) {
            std::string key(rows.columnText(0));
            StoredRow row = StoredRow::read(key, rows, 1, 2);
            if (!row.checksumHolds) {
                failed.emplace_back(std::move(key), row.problem.empty() ? row.shown : row.shown + ", " + row.problem);
                continue;
            }
            if (!row.value) {
                Log::warning("settings file " + file_.string() + ": key '" + key + "' holds " + row.shown + ", " +
                             row.problem + ", which is not an int, float or string; ignoring it (the row stays in "
                             "the file)");
                continue;
            }
            restore(std::move(key), std::move(*row.value));
        }
    }
    repairFromBackup(std::move(failed));
}

// A row whose checksum fails was changed behind the game's back: its value cannot be trusted, so
// it is taken from the backup when that holds a good copy, and otherwise read as never written.
void SqliteSettingsStore::repairFromBackup(std::vector<std::pair<std::string, std::string>> failed) {
    for (auto& [key, shown] : failed) {
        const std::string head = "settings file " + file_.string() + ": key '" + key + "' holds " + shown +
                                 ", which fails its checksum (the file was damaged or changed outside the game); ";
        std::optional<SettingValue> copy = backup_.goodCopy(key);
        if (!copy) {
            Log::warning(head + "ignoring it (the row stays in the file" +
                         (backup_.exists() ? ", and the backup " + backup_.file().string() + " has no good copy)"
                                           : "; there is no backup)"));
            continue;
        }
        Log::warning(head + "took " + shownValue(*copy) + " from the backup " + backup_.file().string());
        // Written back at once (through the setters, so a failing disk is handled as for any write):
        // the next backup must not copy the damaged row over the good one.
        put(*this, key, *copy);
    }
    backup_.release();
}

void SqliteSettingsStore::commit(std::string_view key, const SettingValue& value) {
    try {
        upsert_->reset();
        upsert_->bind(1, key);
        bindValue(*upsert_, 2, value);
        upsert_->bindInt64(3, RowChecksum::of(key, value));
        upsert_->step();
        upsert_->reset();
    } catch (const SqliteError& error) {
        upsert_->reset();
        throw StoreError("cannot save setting '" + std::string(key) + "' to " + file_.string() + ": " +
                         error.what());
    }
}

bool SqliteSettingsStore::refreshBackup() {
    std::optional<std::string> failure = backup_.placeProblem();
    if (!failure) {
        try {
            backup_.refreshFrom(*db_);
        } catch (const SqliteError& error) {
            failure = error.what();
        }
    }
    if (!failure) {
        backupProblem_.clear();
        return true;
    }
    const std::string problem = "cannot refresh the settings backup " + backup_.file().string() + ": " + *failure;
    if (problem != backupProblem_) {
        Log::error(problem);
        backupProblem_ = problem;
    }
    return false;
}

void SqliteSettingsStore::failOpen(const std::string& reason) const {
    throw StoreError("cannot open the settings file " + file_.string() + ": " + reason);
}

} // namespace engine
