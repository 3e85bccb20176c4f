/*
 * Turns the current row of a query into a setting, a description for messages and a checksum
 * verdict. The value and the checksum are judged independently, so a row can hold an unusable
 * value under a valid checksum, or a usable value under a failing one. The caller needs both
 * answers: SqliteSettingsStore looks in the backup when the checksum fails, and skips the row when
 * only the value is unusable.
 */
#include "platform/prefs/StoredRow.h"

#include "platform/prefs/RowChecksum.h"
#include "platform/prefs/SqliteStatement.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

namespace engine {

namespace {

constexpr std::size_t longestTextShown = 80;

std::string hexPrefix(std::span<const unsigned char> bytes) {
    constexpr std::size_t shown = 16;
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < shown; ++i) {
        // Two hex digits and the terminating zero. A BLOB of 20 bytes shows its first 16 as 32
        // digits, followed by "...".
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return bytes.size() > shown ? text + "..." : text;
}

std::string quoted(std::string_view text) {
    // The limit counts bytes, not characters: a text of 100 bytes shows its first 80 and then its
    // full size.
    if (text.size() > longestTextShown) {
        return "\"" + std::string(text.substr(0, longestTextShown)) + "...\" (" + std::to_string(text.size()) +
               " bytes)";
    }
    return "\"" + std::string(text) + "\"";
}

std::string realText(double value) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart, and the longest result fits
    // the buffer easily.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Each path fills `shown` and then either `value` or `problem`, never both. The stored type is
// asked for first and the matching accessor used, because SQLite's accessors convert silently: a
// text would read as a number.
void readValue(StoredRow& out, const SqliteStatement& row, int column) {
    switch (row.columnType(column)) {
    case SqliteType::Integer: {
        const std::int64_t value = row.columnInt(column);
        out.shown = "the integer " + std::to_string(value);
        // Checked before the cast, which would otherwise change the number: 3000000000 is above
        // 2147483647, so it is reported and `value` stays empty.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            out.problem = "outside the 32-bit range";
            return;
        }
        out.value = SettingValue(static_cast<int>(value));
        return;
    }
    case SqliteType::Real: {
        const double value = row.columnReal(column);
        out.shown = "the real " + realText(value);
        // Converting a finite double such as 1e300 to float is undefined behaviour, so it is
        // rejected first. An infinity has a float counterpart and passes.
        if (std::isfinite(value) && std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
            out.problem = "outside the float range";
            return;
        }
        out.value = SettingValue(static_cast<float>(value));
        return;
    }
    case SqliteType::Text:
        out.shown = "the text " + quoted(row.columnText(column));
        out.value = SettingValue(std::string(row.columnText(column)));
        return;
    case SqliteType::Blob: {
        const std::span<const unsigned char> blob = row.columnBlob(column);
        out.shown = "a BLOB of " + std::to_string(blob.size()) + " bytes (" + hexPrefix(blob) + ")";
        out.problem = "not an int, float or string";
        return;
    }
    case SqliteType::Null: break;
    }
    out.shown = "NULL";
    out.problem = "not an int, float or string";
}

} // namespace

StoredRow StoredRow::read(std::string_view key, const SqliteStatement& row, int valueColumn, int checksumColumn) {
    StoredRow out;
    readValue(out, row, valueColumn);
    // The type test matters because a NULL checksum would read as 0 through columnInt(). The
    // checksum is computed from the stored column, not from `out.value`, so it also covers values
    // that cannot become a setting.
    out.checksumHolds = row.columnType(checksumColumn) == SqliteType::Integer &&
                        row.columnInt(checksumColumn) == RowChecksum::ofColumn(key, row, valueColumn);
    return out;
}

} // namespace engine
