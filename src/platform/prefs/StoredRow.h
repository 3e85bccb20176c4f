#pragma once

#include "platform/prefs/SettingValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement;

// One row of a settings file as read back: the setting it holds (none when the stored value cannot
// be one), how the stored value reads in a message, and whether its checksum vouches for it.
struct StoredRow {
    std::optional<SettingValue> value;
    std::string shown;   // "the text "Ada"", "a BLOB of 3 bytes (7a7a7a)", ...
    std::string problem; // why the value cannot be a setting; empty when it can
    bool checksumHolds = false;

    // Reads the value at `valueColumn` and the checksum at `checksumColumn` of the current row.
    static StoredRow read(std::string_view key, const SqliteStatement& row, int valueColumn, int checksumColumn);
};

} // namespace engine
