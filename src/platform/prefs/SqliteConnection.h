#pragma once

#include "platform/prefs/SqliteStatement.h"

#include <filesystem>

struct sqlite3;

namespace engine {

// One open SQLite database file. Every failure throws SqliteError.
class SqliteConnection {
public:
    // Opens the file for reading and writing, creating it when missing.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // For fixed SQL without values; anything carrying a value goes through prepare() and bind().
    void exec(const char* sql);
    // The SQL must be a string literal: the statement keeps it for its error messages.
    SqliteStatement prepare(const char* sql);
    // The single-column result of a fixed query such as a pragma.
    std::int64_t queryInt(const char* sql);

    // Closing normally checkpoints the WAL into the file and deletes it; while a file is still
    // under suspicion that would write into the very bytes we may need to set aside.
    void setCheckpointOnClose(bool enabled);
    bool isReadOnly() const;
    // Copies the whole database over `file` (created when missing) with SQLite's backup API, in one
    // transaction of the target.
    void copyTo(const std::filesystem::path& file);
    // Rows inserted, updated or deleted through this connection since it opened.
    std::int64_t rowsChanged() const;

private:
    [[noreturn]] void fail(int code, std::string_view action) const;

    sqlite3* db_ = nullptr;
};

} // namespace engine
