#pragma once

#include "platform/prefs/SettingTable.h"
#include "platform/prefs/SettingValue.h"
#include "platform/prefs/SettingsStore.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The typed-value rules every store shares: values live in a hashed table, reads never leave it, and only a
// write that changes the value or its type reaches commit(). A value whose commit failed stays in
// the map and on the unsaved list, oldest first, until a later commit of it succeeds.
class MapSettingsStore : public SettingsStore {
public:
    ~MapSettingsStore() override;

    int getInt(std::string_view key) const override { return read<int>(key); }
    float getFloat(std::string_view key) const override { return read<float>(key); }
    std::string getString(std::string_view key) const override { return read<std::string>(key); }
    bool hasKey(std::string_view key) const override;
    std::vector<std::pair<std::string, SettingValue>> values() const override;

    void setInt(std::string_view key, int value) override { write(key, SettingValue(value)); }
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override {
        write(key, SettingValue(std::string(value)));
    }

    bool saveFailing() const override { return !unsaved_.empty(); }
    const std::string& saveProblem() const override { return problem_; }
    bool saveUnsaved() override;

protected:
    MapSettingsStore() = default;

    // Makes a changed value durable before the setter returns; throws StoreError, naming the file
    // and the reason, when it cannot.
    virtual void commit(std::string_view key, const SettingValue& value) = 0;

    // Puts a value loaded from storage into the map without committing it again.
    void restore(std::string key, SettingValue value);
    void forgetAll() {
        values_.clear();
        unsaved_.clear();
    }

private:
    template <class T>
    T read(std::string_view key) const;
    void write(std::string_view key, SettingValue value);
    void markUnsaved(std::string_view key);
    void noteFailure(const std::string& problem);
    void noteSaved();

    // Hashed rather than ordered: reads are what the game does every frame; values() sorts.
    SettingTable values_;
    std::vector<std::string> unsaved_;
    std::string problem_;
};

} // namespace engine
