/*
 * Checks that the settings store survives damage to its file. The constructor writes known values
 * through a real store and keeps the file's bytes as the seed of every run. Each feed rebuilds the
 * folder from the damaged bytes and a backup chosen by the run number, then opens the store,
 * compares it with the known values, writes one more and reopens it.
 */
#include "StoreFuzzTarget.h"

#include "ByteMutator.h"

#include "platform/core/LogCapture.h"
#include "platform/prefs/FileBytes.h"
#include "platform/prefs/SettingsStore.h"

#include <exception>

namespace vantrel::fuzz {

namespace fs = std::filesystem;
using engine::SettingValue;

namespace {

void put(engine::SettingsStore& store, const std::string& key, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.setInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.setFloat(key, *real);
    } else {
        store.setString(key, std::get<std::string>(value));
    }
}

// Floats are compared exactly, so a stored 0.35f has to come back as the very same float.
bool reads(const engine::SettingsStore& store, const std::string& key, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return store.getInt(key) == *number;
    }
    if (const float* real = std::get_if<float>(&value)) {
        return store.getFloat(key) == *real;
    }
    return store.getString(key) == std::get<std::string>(value);
}

} // namespace

StoreFuzzTarget::StoreFuzzTarget() : file_(folder_ / "settings.sqlite3") {
    written_ = {{"Cash", 12500}, {"Sensitivity", 0.35f}, {"name", std::string("Ada")},
                {"long", std::string(2000, 'L')}, {"Pistol2", 1}};
    for (int i = 0; i < 40; ++i) {
        written_.emplace("slot" + std::to_string(i), i * 7);
    }
    {
        // The inner scope closes the store before its bytes are read below, so the seed comes from
        // a file this store no longer holds open.
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(file_);
        for (const auto& [key, value] : written_) {
            put(*store, key, value);
        }
    }
    pristine_ = engine::testing::readBytes(file_);
}

const std::string& StoreFuzzTarget::seed(std::uint64_t) { return pristine_; }

void StoreFuzzTarget::prepareFolder(std::uint64_t run, const std::string& input) const {
    // Leftovers of the last run, such as its backup, would otherwise take part in this one.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path())) {
        fs::remove_all(entry.path());
    }
    engine::testing::writeBytes(file_, input);
    const fs::path backup = file_.string() + ".backup";
    if (run % 3 == 1) {
        engine::testing::writeBytes(backup, pristine_);
    } else if (run % 3 == 2) {
        // The run number is the mutator's seed, so run 5 gets the same backup damage whatever the
        // earlier runs drew.
        engine::testing::writeBytes(backup, ByteMutator(run, ByteMutator::Kind::Binary).mutate(pristine_));
    }
}

std::string StoreFuzzTarget::judge(std::uint64_t run, bool empty) {
    const engine::LogCapture log;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::openFile(file_);
    // In run 4 the backup is intact, so no key may be missing even if a message was logged. In run
    // 5 a missing key only needs a message, and in run 3 an empty input may lose every key
    // silently.
    const bool goodBackup = run % 3 == 1;
    for (const auto& [key, value] : written_) {
        if (store->hasKey(key) && !reads(*store, key, value)) {
            return "key '" + key + "' reads a value the game never wrote";
        }
        // An empty file without a backup is a new store.
        if (!store->hasKey(key) && log.lines().empty() && !(empty && run % 3 == 0)) {
            return "key '" + key + "' is gone without a message";
        }
        if (!store->hasKey(key) && goodBackup) {
            return "key '" + key + "' is gone although the backup has it";
        }
    }
    ++(log.count(engine::LogLevel::Error) > 0 ? setAside_ : log.lines().empty() ? clean_ : rows_);
    store->setInt("fuzz", static_cast<int>(run));
    if (store->saveFailing()) {
        return "a write after opening failed: " + store->saveProblem();
    }
    // Closing first makes the read below go through a freshly opened store. Both sides cast the
    // run number to int the same way, so large ones still match.
    store.reset();
    const engine::LogCapture again;
    if (engine::SettingsStore::openFile(file_)->getInt("fuzz") != static_cast<int>(run)) {
        return "a write after opening was not read back";
    }
    return {};
}

std::string StoreFuzzTarget::feed(std::uint64_t run, const std::string& input) {
    prepareFolder(run, input);
    try {
        return judge(run, input.empty());
    } catch (const std::exception& e) {
        return std::string("opening threw: ") + e.what();
    }
}

std::string StoreFuzzTarget::summary() const {
    return std::to_string(clean_) + " opened clean, " + std::to_string(rows_) + " with rows reported, " +
           std::to_string(setAside_) + " set aside";
}

} // namespace vantrel::fuzz
