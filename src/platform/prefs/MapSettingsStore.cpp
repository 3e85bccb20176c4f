#include "platform/prefs/MapSettingsStore.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

MapSettingsStore::~MapSettingsStore() {
    // A dangling active store would crash the next static accessor instead of reporting it.
    if (hasActive() && &active() == this) {
        setActive(nullptr);
    }
}

std::vector<std::pair<std::string, SettingValue>> MapSettingsStore::values() const {
    std::vector<std::pair<std::string, SettingValue>> all = values_.entries();
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

bool MapSettingsStore::hasKey(std::string_view key) const { return values_.find(key) != nullptr; }

template <class T>
T MapSettingsStore::read(std::string_view key) const {
    const SettingValue* found = values_.find(key);
    if (found == nullptr) {
        return T{};
    }
    if (const T* held = std::get_if<T>(found)) {
        return *held;
    }
    Log::warning("setting '" + std::string(key) + "' is stored as " +
                 std::string(settingTypeName(*found)) + " but was read as " +
                 std::string(settingTypeName<T>()) + "; reading the default instead");
    return T{};
}

void MapSettingsStore::setFloat(std::string_view key, float value) {
    // SQLite would store NaN as NULL, and NaN never equals itself, so every write would hit disk.
    if (std::isnan(value)) {
        Log::warning("setting '" + std::string(key) + "': refusing to store NaN; keeping the old value");
        return;
    }
    write(key, SettingValue(value));
}

void MapSettingsStore::write(std::string_view key, SettingValue value) {
    if (const SettingValue* held = values_.find(key); held != nullptr && *held == value) {
        return;
    }
    values_.set(key, std::move(value));
    markUnsaved(key);
    saveUnsaved();
}

void MapSettingsStore::markUnsaved(std::string_view key) {
    if (std::find(unsaved_.begin(), unsaved_.end(), key) == unsaved_.end()) {
        unsaved_.emplace_back(key);
    }
}

bool MapSettingsStore::saveUnsaved() {
    // Oldest first, so the disk never holds a later change without an earlier one.
    while (!unsaved_.empty()) {
        const std::string& key = unsaved_.front();
        try {
            commit(key, *values_.find(key));
        } catch (const StoreError& error) {
            noteFailure(error.what());
            return false;
        }
        unsaved_.erase(unsaved_.begin());
    }
    noteSaved();
    return true;
}

void MapSettingsStore::noteFailure(const std::string& problem) {
    // Once per distinct reason: a value that changes every frame must not flood the log.
    if (problem != problem_) {
        Log::error(problem + "; the game goes on and tries again at the next change and at quit");
    }
    problem_ = problem;
}

void MapSettingsStore::noteSaved() {
    if (!problem_.empty()) {
        Log::warning("settings are being saved again; nothing was lost");
        problem_.clear();
    }
}

void MapSettingsStore::restore(std::string key, SettingValue value) {
    values_.set(key, std::move(value));
}

} // namespace engine
