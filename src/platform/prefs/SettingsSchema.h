#pragma once

#include <string>

namespace engine {

class SqliteConnection;

// Our own layout of the settings file: one table of (key, value, checksum) where the value's SQLite
// storage class (INTEGER, REAL, TEXT) is its type and the checksum (RowChecksum) covers key, type
// and value. The application id and user_version mark the file as ours. Version 1 files (no
// checksum column) are migrated once, keys and values untouched.
class SettingsSchema {
public:
    enum class Kind { Ours, Blank, WithoutChecksums, Foreign };
    struct Verdict {
        Kind kind;
        std::string reason; // why a Foreign file is not ours
    };

    static constexpr int applicationId = 0x564E5452; // "VNTR"
    static constexpr int version = 2;
    static constexpr int versionWithoutChecksums = 1;
    static constexpr const char* selectAll = "SELECT key, value, checksum FROM settings";
    static constexpr const char* selectOne = "SELECT value, checksum FROM settings WHERE key = ?1";
    // Value and checksum change in the one statement: no moment exists where they disagree.
    static constexpr const char* upsert =
        "INSERT INTO settings (key, value, checksum) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value, checksum = excluded.checksum";

    // Reads only: nothing in the file changes, whatever the verdict.
    static Verdict examine(SqliteConnection& db);
    // Lays out a blank file in one transaction, so a crash cannot leave half a schema.
    static void create(SqliteConnection& db);
    // Adds the checksum column to a version 1 file and sums every row, in one transaction; only the
    // new column is written. A row that cannot be a setting is summed too: it stays reported as
    // unusable, not as damaged.
    static void addChecksums(SqliteConnection& db);
};

} // namespace engine
