/*
 * Classifies a SQLite failure by its result code, whose low byte is the primary code shared by its
 * extended variants.
 */
#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

namespace engine {

bool SqliteError::meansDamagedFile() const {
    // SQLITE_CORRUPT_VTAB, 267, masks to 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool SqliteError::meansSqlError() const { return (code_ & 0xff) == SQLITE_ERROR; }

bool SqliteError::meansReadOnlyFormat() const { return code_ == SQLITE_READONLY; }

} // namespace engine
