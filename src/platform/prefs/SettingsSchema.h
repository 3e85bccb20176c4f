#pragma once

#include <string>

namespace engine {

class SqliteConnection;

// Our own layout of the settings file: one table of (key, value) where the value's SQLite storage
// class (INTEGER, REAL, TEXT) is its type. The application id and user_version mark the file as ours.
class SettingsSchema {
public:
    enum class Kind { Ours, Blank, Foreign };
    struct Verdict {
        Kind kind;
        std::string reason; // why a Foreign file is not ours
    };

    static constexpr int applicationId = 0x564E5452; // "VNTR"
    static constexpr int version = 1;
    static constexpr const char* selectAll = "SELECT key, value FROM settings";
    static constexpr const char* upsert =
        "INSERT INTO settings (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

    // Reads only: nothing in the file changes, whatever the verdict.
    static Verdict examine(SqliteConnection& db);
    // Lays out a blank file in one transaction, so a crash cannot leave half a schema.
    static void create(SqliteConnection& db);
};

} // namespace engine
