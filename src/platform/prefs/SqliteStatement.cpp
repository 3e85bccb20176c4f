/*
 * Owns one prepared SQLite statement and carries it through a cycle: bind values, step through the
 * rows, read columns of the current row, reset. A failing bind or step ends in fail(), which
 * throws a SqliteError carrying SQLite's message and the SQL text. That text is held only as a
 * view, so the characters passed to the constructor must outlive the statement and whatever it is
 * moved into.
 */
#include "platform/prefs/SqliteStatement.h"

#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// The source is left with a null handle, which its destructor may finalize harmlessly; without the
// exchange both objects would finalize the same statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), sql_(other.sql_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is finalized first, or its handle would leak and keep the
        // connection from closing fully.
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
        sql_ = other.sql_;
    }
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go away
// before step(). Parameter indexes start at 1, while column numbers start at 0.
void SqliteStatement::bind(int index, std::string_view text) {
    const int rc = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
    if (rc != SQLITE_OK) {
        fail(rc, "binding a text to");
    }
}

void SqliteStatement::bind(int index, int value) {
    const int rc = sqlite3_bind_int(statement_, index, value);
    if (rc != SQLITE_OK) {
        fail(rc, "binding an integer to");
    }
}

void SqliteStatement::bindInt64(int index, std::int64_t value) {
    const int rc = sqlite3_bind_int64(statement_, index, value);
    if (rc != SQLITE_OK) {
        fail(rc, "binding an integer to");
    }
}

void SqliteStatement::bind(int index, double value) {
    const int rc = sqlite3_bind_double(statement_, index, value);
    if (rc != SQLITE_OK) {
        fail(rc, "binding a real to");
    }
}

bool SqliteStatement::step() {
    // Cleared so that a value left by some earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // SQLite keeps the OS's reason for a failed write only in errno.
    fail(rc, "running", errno);
}

void SqliteStatement::reset() {
    // The step that failed has already reported its error; reset() only repeats it.
    sqlite3_reset(statement_);
    // sqlite3_reset() keeps the old bindings, so they are cleared separately; a parameter not
    // bound again is then NULL. The reset itself is needed before rebinding, because SQLite
    // refuses to bind to a statement still in mid-run.
    sqlite3_clear_bindings(statement_);
}

SqliteType SqliteStatement::columnType(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return SqliteType::Integer;
    case SQLITE_FLOAT: return SqliteType::Real;
    case SQLITE_TEXT: return SqliteType::Text;
    case SQLITE_BLOB: return SqliteType::Blob;
    default: return SqliteType::Null;
    }
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::columnReal(int column) const { return sqlite3_column_double(statement_, column); }

// The view points into SQLite's memory and lasts only until the next step(), reset() or conversion
// of this column, so copy it to keep it. The length is asked for after the text, so it counts the
// UTF-8 bytes just returned. NULL gives an empty view, like an empty text; columnType() tells them
// apart.
std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(bytes));
}

std::span<const unsigned char> SqliteStatement::columnBlob(int column) const {
    // SQLite returns a null pointer for a zero-length BLOB as well as for NULL, and both become an
    // empty span.
    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    return blob == nullptr ? std::span<const unsigned char>()
                           : std::span<const unsigned char>(blob, static_cast<std::size_t>(bytes));
}

void SqliteStatement::fail(int code, std::string_view action, int systemError) const {
    sqlite3* db = sqlite3_db_handle(statement_);
    std::string message = sqlite3_errmsg(db);
    // "disk I/O error" alone does not say whether the disk is full or the file has gone.
    if (systemError != 0 && (code & 0xff) == SQLITE_IOERR) {
        message += std::string(" (") + std::strerror(systemError) + ")";
    }
    // The full code is passed on, not the masked one, because SqliteError also tells extended
    // codes apart.
    throw SqliteError(code, message + " (while " + std::string(action) + " \"" + std::string(sql_) + "\")");
}

} // namespace engine
