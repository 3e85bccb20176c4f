/*
 * Sums a key and a value into the 64-bit number stored beside a row. Each typed function starts
 * from the same prefix, the length-prefixed key and a one-byte tag, then adds the value: eight
 * bytes for a number, length and bytes for text or a blob, nothing for null. A value in memory and
 * a column read back from SQLite go through the same typed functions, so their sums can be
 * compared.
 */
#include "platform/prefs/RowChecksum.h"

#include "platform/prefs/SqliteStatement.h"

#include "platform/core/BitCast.h"

namespace engine {

namespace {

class Fnv1a {
public:
    void byte(unsigned char b) {
        state_ ^= b;
        state_ *= 0x100000001b3ULL;
    }
    // Feeds the low byte first by shifting, so the sum does not depend on the machine's byte
    // order: 1 goes in as 01 and then seven zero bytes.
    void word(std::uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8) {
            byte(static_cast<unsigned char>(value >> shift));
        }
    }
    void bytes(std::span<const unsigned char> data) {
        word(data.size()); // the length first: "ab" + "c" never sums like "a" + "bc"
        for (unsigned char b : data) {
            byte(b);
        }
    }
    std::int64_t result() const { return static_cast<std::int64_t>(state_); }

private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

std::span<const unsigned char> asBytes(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// These bytes are part of sums kept on disk: changing one makes the stored rows of that type fail
// their check. They also keep integer 0 and real 0.0 apart, whose eight value bytes are all zero.
enum Tag : unsigned char { Integer = 'i', Real = 'r', Text = 't', Blob = 'b', Null = 'n' };

Fnv1a started(std::string_view key, Tag tag) {
    Fnv1a sum;
    sum.bytes(asBytes(key));
    sum.byte(tag);
    return sum;
}

} // namespace

std::int64_t RowChecksum::ofInteger(std::string_view key, std::int64_t value) {
    Fnv1a sum = started(key, Integer);
    sum.word(static_cast<std::uint64_t>(value));
    return sum.result();
}

std::int64_t RowChecksum::ofReal(std::string_view key, double value) {
    Fnv1a sum = started(key, Real);
    sum.word(bitCast<std::uint64_t>(value));
    return sum.result();
}

std::int64_t RowChecksum::ofText(std::string_view key, std::string_view value) {
    Fnv1a sum = started(key, Text);
    sum.bytes(asBytes(value));
    return sum.result();
}

std::int64_t RowChecksum::ofBlob(std::string_view key, std::span<const unsigned char> value) {
    Fnv1a sum = started(key, Blob);
    sum.bytes(value);
    return sum.result();
}

std::int64_t RowChecksum::ofNull(std::string_view key) { return started(key, Null).result(); }

std::int64_t RowChecksum::of(std::string_view key, const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return ofInteger(key, *number);
    }
    if (const float* real = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so no precision is lost before the bits are summed.
        return ofReal(key, static_cast<double>(*real));
    }
    return ofText(key, std::get<std::string>(value));
}

std::int64_t RowChecksum::ofColumn(std::string_view key, const SqliteStatement& row, int column) {
    switch (row.columnType(column)) {
    case SqliteType::Integer: return ofInteger(key, row.columnInt(column));
    case SqliteType::Real: return ofReal(key, row.columnReal(column));
    case SqliteType::Text: return ofText(key, row.columnText(column));
    case SqliteType::Blob: return ofBlob(key, row.columnBlob(column));
    case SqliteType::Null: break;
    }
    return ofNull(key);
}

} // namespace engine
