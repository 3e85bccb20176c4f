#pragma once

#include "platform/prefs/SettingValue.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

namespace engine {

// A folder or file the store cannot create, open or write. Opening reports it and the program
// exits 1; a failed save is held by the store instead (see saveFailing).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's persistent preferences: typed keys (32-bit int, float, string). A key never written
// reads 0 (0.0, ""). Reads come from memory; a write that changes a value is committed to disk
// before it returns, so a crash or kill right after it loses nothing.
//
// A commit that fails (disk full, the file gone or unwritable) never throws out of a setter: the
// new value stays in memory, the store reports saveFailing() and logs the file and the reason,
// and every unsaved value is written again at the next change and at saveUnsaved().
class SettingsStore {
public:
    // Opens (or creates) the store file, creating its folder. A damaged or foreign file is moved
    // aside with a time-stamped suffix, an error naming both paths is logged, and the store starts
    // from its backup, or empty without one. Throws StoreError, saying what is wrong and what the
    // player can do, when the folder or file cannot be created or written.
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file);
    // A store that lives only as long as the process (tests, benchmarks).
    static std::unique_ptr<SettingsStore> inMemory();

    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A value stored with another type reads 0 and logs a warning.
    virtual int getInt(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // Every key and its value, in key order: what a recorded run compares.
    virtual std::vector<std::pair<std::string, SettingValue>> values() const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    // True while some changed value has not reached the disk.
    virtual bool saveFailing() const = 0;
    // Why the last save failed (the file and the reason); empty while saves succeed.
    virtual const std::string& saveProblem() const = 0;
    // Writes every value not yet saved; true when nothing is left unsaved. The program calls it at
    // quit, so a disk that has come back by then still gets the last changes.
    virtual bool saveUnsaved() = 0;
    // Copies the store as saved so far into its one backup, from which a damaged row or file is
    // restored at the next open. The game calls it at a clean quit and after each completed level.
    // False (and logged) when the copy failed; a store without a file has nothing to copy.
    virtual bool refreshBackup() { return true; }

    // The store the game's static accessors use; installed by the program (or a test) at start.
    static SettingsStore& active();
    static bool hasActive();
    static void setActive(SettingsStore* store);

protected:
    SettingsStore() = default;
};

} // namespace engine
