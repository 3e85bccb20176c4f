/*
 * Wraps one SQLite handle: opens it, runs fixed SQL, prepares statements and copies the whole
 * database into another file. Failures on the open handle go through fail(), which adds the action
 * to SQLite's message. Opening and copying build their own errors, because each must close a
 * handle before it throws.
 */
#include "platform/prefs/SqliteConnection.h"

#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace engine {

namespace {
// Another copy of the game writing at the same moment gets this long before we report it.
constexpr int busyTimeoutMs = 2000;
} // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use it at the
    // same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and the handle owns the
        // message. Both reasons are copied before the close, which must happen here because a
        // throwing constructor never runs the destructor.
        const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        const int systemError = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, systemError != 0 ? reason + " (" + std::strerror(systemError) + ")" : reason);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

// sqlite3_close refuses while a statement is unfinalized, so statements from prepare() must be
// gone before the connection is.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc, std::string("running \"") + sql + "\"");
    }
}

SqliteStatement SqliteConnection::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail(rc, std::string("preparing \"") + sql + "\"");
    }
    return SqliteStatement(statement, sql);
}

// A query that returns no row reads as 0.
std::int64_t SqliteConnection::queryInt(const char* sql) {
    SqliteStatement query = prepare(sql);
    return query.step() ? query.columnInt(0) : 0;
}

void SqliteConnection::setCheckpointOnClose(bool enabled) {
    // The option is a negative, "no checkpoint on close", so enabled is passed as 0.
    const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc, "changing the checkpoint-on-close setting");
    }
}

// SQLite can open a write-protected file read-only even when asked for read and write, so a
// successful constructor does not prove the file is writable.
bool SqliteConnection::isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::copyTo(const std::filesystem::path& file) {
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(target, 1);
        sqlite3_busy_timeout(target, busyTimeoutMs);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        if (backup == nullptr) {
            // A failed init leaves its error on the target handle, not on the source.
            rc = sqlite3_extended_errcode(target);
        } else {
            // -1 copies all remaining pages in one call.
            const int step = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            // Finishing is needed even after a failed step, to free the backup. DONE is the step's
            // success code, so only then does the result of finishing decide; otherwise the step's
            // own error is kept.
            rc = step == SQLITE_DONE ? finish : step;
        }
    }
    // Read before closing, since the message belongs to the target handle.
    const std::string reason = target != nullptr ? sqlite3_errmsg(target) : sqlite3_errstr(rc);
    const int systemError = target != nullptr ? sqlite3_system_errno(target) : 0;
    sqlite3_close(target);
    if (rc != SQLITE_OK) {
        const std::string osReason = systemError != 0 ? std::string(" (") + std::strerror(systemError) + ")" : "";
        throw SqliteError(rc, reason + osReason + " (while copying to " + file.string() + ")");
    }
}

std::int64_t SqliteConnection::rowsChanged() const { return sqlite3_total_changes64(db_); }

void SqliteConnection::fail(int code, std::string_view action) const {
    std::string message = sqlite3_errmsg(db_);
    const int systemError = sqlite3_system_errno(db_);
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. The system error is added only for this group, where it explains
    // the failure.
    if (systemError != 0 && (code & 0xff) == SQLITE_IOERR) {
        message += std::string(" (") + std::strerror(systemError) + ")";
    }
    throw SqliteError(code, message + " (while " + std::string(action) + ")");
}

} // namespace engine
