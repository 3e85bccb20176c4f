#pragma once

#include "platform/prefs/SettingValue.h"
#include "platform/prefs/SettingsStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The typed-value rules every store shares: values live in a map, reads never leave it, and only a
// write that changes the value or its type reaches commit().
class MapSettingsStore : public SettingsStore {
public:
    ~MapSettingsStore() override;

    int getInt(std::string_view key) const override { return read<int>(key); }
    float getFloat(std::string_view key) const override { return read<float>(key); }
    std::string getString(std::string_view key) const override { return read<std::string>(key); }
    bool hasKey(std::string_view key) const override;

    void setInt(std::string_view key, int value) override { write(key, SettingValue(value)); }
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override {
        write(key, SettingValue(std::string(value)));
    }

protected:
    MapSettingsStore() = default;

    // Makes a changed value durable before the setter returns. Throwing keeps the old value in
    // memory, so memory never claims what the disk does not hold.
    virtual void commit(std::string_view key, const SettingValue& value) = 0;

    // Puts a value loaded from storage into the map without committing it again.
    void restore(std::string key, SettingValue value);
    void forgetAll() { values_.clear(); }

private:
    template <class T>
    T read(std::string_view key) const;
    void write(std::string_view key, SettingValue value);

    std::map<std::string, SettingValue, std::less<>> values_;
};

} // namespace engine
