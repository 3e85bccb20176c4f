#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

enum class SqliteType { Integer, Real, Text, Blob, Null };

// A prepared statement. Values only ever reach SQL through bind(), never through the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3_stmt* statement, std::string_view sql) : statement_(statement), sql_(sql) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int index, std::string_view text);
    void bind(int index, int value);
    void bind(int index, double value);
    void bindInt64(int index, std::int64_t value);

    // True while there is a row to read; false once the statement is done.
    bool step();
    // Ready for the next step() with fresh bindings.
    void reset();

    SqliteType columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnReal(int column) const;
    std::string_view columnText(int column) const;
    std::span<const unsigned char> columnBlob(int column) const;

private:
    [[noreturn]] void fail(int code, std::string_view action, int systemError = 0) const;

    sqlite3_stmt* statement_ = nullptr;
    std::string_view sql_;
};

} // namespace engine
