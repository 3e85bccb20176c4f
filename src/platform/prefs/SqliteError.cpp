#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

namespace engine {

bool SqliteError::meansDamagedFile() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace engine
