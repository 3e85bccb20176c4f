#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call, with the result code that tells a damaged file from a failing disk.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }
    // The file's bytes are not a usable database (as opposed to a file we cannot reach or write).
    bool meansDamagedFile() const;
    // SQLite's generic "SQL error": our SQL is fixed, so it is about what the file holds.
    bool meansSqlError() const;
    // Plain SQLITE_READONLY (no extended reason): what SQLite says of a file whose header claims a
    // write format newer than it knows.
    bool meansReadOnlyFormat() const;

private:
    int code_;
};

} // namespace engine
