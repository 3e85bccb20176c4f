#pragma once

#include "platform/prefs/MapSettingsStore.h"

namespace engine {

// Preferences that last as long as the process: nothing to commit.
class MemorySettingsStore final : public MapSettingsStore {
public:
    MemorySettingsStore() = default;

protected:
    void commit(std::string_view key, const SettingValue& value) override;
};

} // namespace engine
