/*
 * Decides whether an open SQLite file has the expected settings layout, lays out a blank one and
 * upgrades version 1. The examination goes from integrity to the header numbers, then the schema
 * objects, then the columns, and stops at the first mismatch with a reason. Its verdict selects
 * the next step: create() suits Blank and addChecksums() suits WithoutChecksums. Both change the
 * file inside one transaction, rolled back on a SqliteError.
 */
#include "platform/prefs/SettingsSchema.h"

#include "platform/prefs/RowChecksum.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteError.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Empty when the file passes SQLite's full integrity check (pages, free list, indexes).
std::string integrityProblems(SqliteConnection& db) {
    // The argument stops the check after three problems. A sound file yields the single row "ok",
    // which leaves the text empty.
    SqliteStatement check = db.prepare("PRAGMA integrity_check(3)");
    std::string problems;
    while (check.step()) {
        const std::string_view line = check.columnText(0);
        if (line != "ok") {
            problems += (problems.empty() ? "" : "; ") + std::string(line);
        }
    }
    return problems;
}

// Lists each object as type and quoted name, such as "table 'settings'". Sorting makes the result
// comparable with a fixed list, whatever order SQLite returns.
std::vector<std::string> schemaObjects(SqliteConnection& db) {
    SqliteStatement list = db.prepare("SELECT type, name FROM sqlite_schema");
    std::vector<std::string> objects;
    while (list.step()) {
        objects.push_back(std::string(list.columnText(0)) + " '" + std::string(list.columnText(1)) + "'");
    }
    std::sort(objects.begin(), objects.end());
    return objects;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// "name:declared type:primary key position" for each column, in order.
std::vector<std::string> settingsColumns(SqliteConnection& db) {
    SqliteStatement info = db.prepare("PRAGMA table_info(settings)");
    std::vector<std::string> columns;
    while (info.step()) {
        columns.push_back(std::string(info.columnText(1)) + ":" + std::string(info.columnText(2)) + ":" +
                          std::to_string(info.columnInt(5)));
    }
    return columns;
}

// Runs `work`, which opens and commits a transaction; on failure rolls back whatever it left open.
template <class Work>
void inOneTransaction(SqliteConnection& db, Work work) {
    try {
        work();
    } catch (const SqliteError&) {
        try {
            db.exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Nothing was left open; the first error is the one worth reporting.
        }
        // The inner handler has ended by now, so this rethrows the first error and not the one
        // from ROLLBACK.
        throw;
    }
}

SettingsSchema::Verdict foreign(std::string reason) { return {SettingsSchema::Kind::Foreign, std::move(reason)}; }

} // namespace

SettingsSchema::Verdict SettingsSchema::examine(SqliteConnection& db) {
    if (const std::string problems = integrityProblems(db); !problems.empty()) {
        return foreign("integrity check failed: " + problems);
    }
    const std::int64_t fileApplicationId = db.queryInt("PRAGMA application_id");
    const std::int64_t fileVersion = db.queryInt("PRAGMA user_version");
    const std::vector<std::string> objects = schemaObjects(db);
    // All three must hold. A file without tables whose header numbers are set has been marked by
    // some program, so it goes on to the checks below and ends as Foreign.
    if (objects.empty() && fileApplicationId == 0 && fileVersion == 0) {
        return {Kind::Blank, {}};
    }
    if (fileApplicationId != applicationId) {
        return foreign("not a Vantrel settings file: application id " + std::to_string(fileApplicationId) +
                       ", holding " + (objects.empty() ? std::string("nothing") : joined(objects)));
    }
    // A higher version is refused as well as an unknown lower one: 3 ends here, while 1 and 2 go
    // on.
    if (fileVersion != version && fileVersion != versionWithoutChecksums) {
        return foreign("settings layout version " + std::to_string(fileVersion) + ", expected " +
                       std::to_string(version));
    }
    // SQLite creates the autoindex itself for the TEXT primary key. The list must stay in sorted
    // order to equal schemaObjects(), and one extra index, view or trigger makes the file Foreign.
    const std::vector<std::string> expectedObjects = {"index 'sqlite_autoindex_settings_1'", "table 'settings'"};
    if (objects != expectedObjects) {
        return foreign("unexpected contents: " + joined(objects));
    }
    // The middle part of "value::0" is empty because the column has no declared type. SQLite
    // therefore converts nothing on storing, and each value keeps the storage class it was bound
    // with.
    std::vector<std::string> expectedColumns = {"key:TEXT:1", "value::0"};
    if (fileVersion == version) {
        expectedColumns.push_back("checksum:INTEGER:0");
    }
    if (const std::vector<std::string> columns = settingsColumns(db); columns != expectedColumns) {
        return foreign("unexpected columns in table 'settings': " + joined(columns));
    }
    return {fileVersion == version ? Kind::Ours : Kind::WithoutChecksums, {}};
}

void SettingsSchema::create(SqliteConnection& db) {
    const std::string layout = "BEGIN IMMEDIATE;"
                               "PRAGMA application_id = " + std::to_string(applicationId) + ";"
                               "PRAGMA user_version = " + std::to_string(version) + ";"
                               "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value, checksum INTEGER);"
                               "COMMIT;";
    inOneTransaction(db, [&] { db.exec(layout.c_str()); });
}

void SettingsSchema::addChecksums(SqliteConnection& db) {
    inOneTransaction(db, [&] {
        db.exec("BEGIN IMMEDIATE");
        // The sums are gathered in memory first, so no row is updated while the SELECT is still
        // walking the table. The inner scope ends that statement before the table is altered.
        std::vector<std::pair<std::string, std::int64_t>> sums;
        {
            SqliteStatement rows = db.prepare("SELECT key, value FROM settings");
            while (rows.step()) {
                std::string key(rows.columnText(0));
                // Sums the value in the storage class SQLite reports, whether or not a setting
                // could hold it.
                const std::int64_t sum = RowChecksum::ofColumn(key, rows, 1);
                sums.emplace_back(std::move(key), sum);
            }
        }
        db.exec("ALTER TABLE settings ADD COLUMN checksum INTEGER");
        SqliteStatement update = db.prepare("UPDATE settings SET checksum = ?2 WHERE key = ?1");
        for (const auto& [key, sum] : sums) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            update.reset();
            update.bind(1, std::string_view(key));
            update.bindInt64(2, sum);
            update.step();
        }
        // SQLite will not commit while a writing statement is still in progress.
        update.reset();
        // The version changes in the same transaction as the sums, so an interrupted upgrade
        // leaves a version 1 file that can be upgraded again.
        const std::string finish = "PRAGMA user_version = " + std::to_string(version) + "; COMMIT";
        db.exec(finish.c_str());
    });
}

} // namespace engine
