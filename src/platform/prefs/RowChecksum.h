#pragma once

#include "platform/prefs/SettingValue.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class SqliteStatement;

// The checksum stored beside each row of the settings file: FNV-1a (64-bit) over the key, the
// value's storage class and the value exactly as SQLite holds it. Every step of FNV-1a is a
// bijection of its state, so any single changed byte of key or value always changes the sum;
// SQLite's integrity check only vouches for the pages, never for what a record says.
class RowChecksum {
public:
    static std::int64_t ofInteger(std::string_view key, std::int64_t value);
    static std::int64_t ofReal(std::string_view key, double value);
    static std::int64_t ofText(std::string_view key, std::string_view value);
    static std::int64_t ofBlob(std::string_view key, std::span<const unsigned char> value);
    static std::int64_t ofNull(std::string_view key);
    // The sum of a setting as the store binds it (a float is stored as a double).
    static std::int64_t of(std::string_view key, const SettingValue& value);
    // The sum of whatever a column of a row holds.
    static std::int64_t ofColumn(std::string_view key, const SqliteStatement& row, int column);

    RowChecksum() = delete;
};

} // namespace engine
